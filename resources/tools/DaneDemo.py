"""The entries of the two sample databases, as stored texts under attribute numbers (dates
"dd-MM-yyyy", yes/no "Y"/"N", amounts with a decimal comma), with their photos as pairs of the
drawn picture's plain name and the photo's display name. The people and places of the family
story are invented."""

# Recipes (type "przepisy"): 1 Nazwa, 1001 Grupa, 1007 Kuchnia, 1011 Okazja, 1012 Dieta,
# 1004 Czas (min), 1008 Liczba porcji, 1009 Trudność, 1013 Koszt, 1010 Składniki, 3 Opis,
# 1003 Źródło, 1002 Data, 1005 Polecam, 1006 Sprawdzony, 4 Słowa kluczowe, 10 Data
# wprowadzenia, 11 Data modyfikacji, 12 Wyróżniony, 13 Ocena (0 to 10).
PRZEPISY_WPISY = [
    ({1: "Zupa pomidorowa z makaronem", 1001: "Zupy", 1007: "polska", 1011: "na co dzień",
      1004: "45", 1008: "6", 1009: "łatwy", 1013: "18,50",
      1010: "2 l rosołu lub bulionu warzywnego\n"
            "1 kg dojrzałych pomidorów lub 2 puszki krojonych\n"
            "2 łyżki koncentratu pomidorowego\n"
            "1 marchewka, 1 pietruszka, kawałek selera\n"
            "200 ml śmietany 18%\n"
            "250 g makaronu nitki\n"
            "sól, pieprz, szczypta cukru, natka pietruszki",
      3: "Pomidory sparzyć, obrać i pokroić. Warzywa zetrzeć na grubych oczkach i gotować w "
         "rosole 15 minut. Dodać pomidory i koncentrat, gotować jeszcze 15 minut, zmiksować.\n"
         "Śmietanę zahartować gorącą zupą i wlać do garnka. Doprawić solą, pieprzem i cukrem.\n"
         "Podawać z ugotowanym makaronem i posiekaną natką.",
      1003: "przepis rodzinny", 1002: "10-2015", 1005: "Y", 1006: "Y",
      4: "zupa, pomidory, obiad, dzieci", 10: "12-01-2024", 11: "03-02-2024", 12: "Y",
      13: "9"},
     [("zupa", "Pomidorowa z nitkami i śmietaną")]),
    ({1: "Pierogi ruskie", 1001: "Dania główne", 1007: "polska", 1011: "na co dzień",
      1012: "wegetariańska", 1004: "120", 1008: "5", 1009: "średni", 1013: "22,00",
      1010: "Ciasto: 500 g mąki, 1 jajko, 250 ml ciepłej wody, 2 łyżki oleju, szczypta soli\n"
            "Farsz: 1 kg ziemniaków, 400 g twarogu półtłustego, 2 duże cebule, "
            "2 łyżki masła, sól, dużo pieprzu",
      3: "Ziemniaki ugotować i przecisnąć przez praskę. Cebulę zeszklić na maśle, połowę "
         "dodać do ziemniaków razem z pokruszonym twarogiem, doprawić.\n"
         "Zagnieść elastyczne ciasto, rozwałkować cienko, wykrawać krążki szklanką. "
         "Nakładać farsz, dokładnie zlepiać brzegi.\n"
         "Gotować partiami w osolonej wodzie 2–3 minuty od wypłynięcia. "
         "Podawać z resztą cebulki.",
      1003: "przepis rodzinny", 1002: "12-2010", 1005: "Y", 1006: "Y",
      4: "pierogi, twaróg, ziemniaki, mrożenie", 10: "12-01-2024", 11: "20-03-2024",
      12: "Y", 13: "10"},
     [("pierogi", "Pierogi ruskie z cebulką")]),
    ({1: "Tort truskawkowy z bitą śmietaną", 1001: "Ciasta i ciasteczka", 1007: "polska",
      1011: "urodziny", 1004: "150", 1008: "12", 1009: "średni", 1013: "65,00",
      1010: "Biszkopt: 6 jajek, 180 g cukru, 120 g mąki pszennej, 60 g mąki ziemniaczanej\n"
            "Krem: 600 ml śmietany 30%, 250 g mascarpone, 3 łyżki cukru pudru\n"
            "Poncz: sok z cytryny, 200 ml przegotowanej wody, 1 łyżka cukru\n"
            "700 g truskawek",
      3: "Białka ubić ze szczyptą soli, dodawać cukier, potem żółtka i przesiane mąki. "
         "Piec w tortownicy 26 cm 35 minut w 170°C. Wystudzony biszkopt przekroić na trzy "
         "blaty.\n"
         "Śmietanę ubić z mascarpone i cukrem pudrem. Blaty nasączyć ponczem, przekładać kremem "
         "i plastrami truskawek. Udekorować całymi owocami i listkami mięty.",
      1003: "książka kucharska", 1002: "06-2019", 1005: "Y", 1006: "Y",
      4: "tort, truskawki, urodziny, biszkopt", 10: "15-01-2024", 11: "15-01-2024",
      13: "9"},
     [("ciasto", "Tort na paterze")]),
    ({1: "Sałatka grecka", 1001: "Sałatki", 1007: "grecka", 1011: "grill",
      1012: "wegetariańska", 1004: "15", 1008: "4", 1009: "łatwy", 1013: "24,00",
      1010: "1 główka sałaty lodowej lub rzymskiej\n"
            "3 pomidory, 1 ogórek zielony, 1 czerwona cebula, 1 zielona papryka\n"
            "200 g sera feta, garść czarnych oliwek\n"
            "4 łyżki oliwy, 1 łyżka soku z cytryny, oregano, sól, pieprz",
      3: "Warzywa umyć i pokroić w grubą kostkę, cebulę w piórka. Ułożyć na liściach sałaty, "
         "posypać pokruszoną fetą i oliwkami. Polać sosem z oliwy, cytryny i oregano tuż "
         "przed podaniem.",
      1003: "czasopismo", 1002: "07-2021", 1005: "Y", 1006: "Y",
      4: "sałatka, feta, lato", 10: "18-01-2024", 11: "18-01-2024", 13: "8"},
     [("salatka", "Sałatka grecka w misce")]),
    ({1: "Puszyste placki z borówkami", 1001: "Śniadania", 1007: "amerykańska",
      1011: "na co dzień", 1012: "wegetariańska", 1004: "30", 1008: "4", 1009: "łatwy",
      1013: "16,00",
      1010: "250 g mąki, 2 łyżeczki proszku do pieczenia, 2 łyżki cukru, szczypta soli\n"
            "300 ml maślanki, 2 jajka, 40 g roztopionego masła\n"
            "125 g borówek, syrop klonowy i masło do podania",
      3: "Suche składniki wymieszać w jednej misce, mokre w drugiej, połączyć krótko "
         "łyżką – ciasto ma zostać grudkowate. Smażyć na suchej patelni po 2 łyżki ciasta, "
         "aż na wierzchu pojawią się pęcherzyki, przewrócić. Podawać stosem z masłem, "
         "syropem i borówkami.",
      1003: "internet", 1002: "02-2022", 1005: "Y", 1006: "Y",
      4: "placki, śniadanie, borówki", 10: "20-01-2024", 11: "04-04-2024", 12: "Y",
      13: "9"},
     [("nalesniki", "Stos placków z syropem")]),
    ({1: "Chleb pszenno-żytni na zakwasie", 1001: "Pieczywo", 1007: "polska",
      1011: "na co dzień", 1012: "wegańska", 1004: "960", 1008: "1", 1009: "trudny",
      1013: "9,00",
      1010: "150 g aktywnego zakwasu żytniego\n"
            "400 g mąki pszennej chlebowej typ 750, 100 g mąki żytniej typ 720\n"
            "350 ml letniej wody, 10 g soli",
      3: "Wieczorem wymieszać mąki z wodą i zakwasem, po godzinie dodać sól. Przez 3 godziny "
         "co 30 minut składać ciasto w misce. Uformować bochenek, włożyć do koszyka i "
         "zostawić na noc w lodówce.\n"
         "Rano piec w rozgrzanym żeliwnym garnku: 20 minut pod przykryciem w 250°C, "
         "potem 25 minut bez pokrywki w 220°C. Studzić na kratce.",
      1003: "własny pomysł", 1002: "03-2023", 1005: "Y", 1006: "Y",
      4: "chleb, zakwas, pieczenie", 10: "22-01-2024", 11: "10-05-2024", 13: "8"},
     [("chleb", "Bochenek na desce")]),
    ({1: "Żurek na domowym zakwasie", 1001: "Zupy", 1007: "staropolska", 1011: "Wielkanoc",
      1004: "60", 1008: "6", 1009: "średni", 1013: "28,00",
      1010: "500 ml zakwasu na żurek\n"
            "1,5 l wywaru z białej kiełbasy i warzyw\n"
            "400 g białej kiełbasy, 150 g wędzonego boczku\n"
            "4 ząbki czosnku, 2 łyżki majeranku, chrzan, sól, pieprz\n"
            "jajka ugotowane na twardo",
      3: "Boczek podsmażyć z cebulą, dodać do wywaru razem z pokrojoną kiełbasą. Wlać "
         "zakwas, zagotować. Doprawić przeciśniętym czosnkiem, majerankiem i chrzanem. "
         "Podawać z połówkami jajek.",
      1003: "przepis rodzinny", 1002: "04-2012", 1005: "Y", 1006: "Y",
      4: "żurek, Wielkanoc, zakwas", 10: "25-01-2024", 11: "25-01-2024", 13: "10"},
     []),
    ({1: "Bigos myśliwski", 1001: "Dania główne", 1007: "staropolska",
      1011: "Boże Narodzenie", 1004: "240", 1008: "10", 1009: "średni", 1013: "85,00",
      1010: "1 kg kiszonej kapusty, 500 g świeżej kapusty\n"
            "600 g mięsa (wieprzowina, wołowina), 300 g kiełbasy, 150 g boczku\n"
            "garść suszonych grzybów, 10 suszonych śliwek\n"
            "2 cebule, 2 łyżki koncentratu, 150 ml czerwonego wina\n"
            "liść laurowy, ziele angielskie, jałowiec, pieprz",
      3: "Kapustę kiszoną odcisnąć i posiekać, świeżą poszatkować; dusić razem z namoczonymi "
         "grzybami. Mięso, boczek i kiełbasę pokroić, obsmażyć z cebulą, dodać do kapusty.\n"
         "Dusić na małym ogniu 3 godziny z przyprawami, śliwkami, koncentratem i winem. "
         "Najlepszy odgrzewany trzeciego dnia.",
      1003: "przepis rodzinny", 1002: "12-2008", 1005: "Y", 1006: "Y",
      4: "bigos, kapusta, święta, mrożenie", 10: "28-01-2024", 11: "12-12-2024",
      12: "Y", 13: "10"},
     []),
    ({1: "Gołąbki w sosie pomidorowym", 1001: "Dania główne", 1007: "polska",
      1011: "na co dzień", 1004: "150", 1008: "6", 1009: "średni", 1013: "38,00",
      1010: "1 główka białej kapusty\n"
            "500 g mięsa mielonego wieprzowego, 150 g ryżu, 1 cebula, 1 jajko\n"
            "Sos: 500 ml przecieru pomidorowego, 200 ml bulionu, 2 łyżki śmietany",
      3: "Kapustę sparzyć i oddzielać liście, zgrubienia ściąć. Ryż ugotować na pół twardo, "
         "wymieszać z mięsem, podsmażoną cebulą i jajkiem. Zawijać w liście, ułożyć ciasno w "
         "garnku wyłożonym liśćmi, zalać bulionem i dusić godzinę. Podawać z sosem "
         "pomidorowym.",
      1003: "od znajomych", 1002: "11-2016", 1005: "Y", 1006: "Y",
      4: "gołąbki, kapusta, obiad", 10: "02-02-2024", 11: "02-02-2024", 13: "8"},
     []),
    ({1: "Sernik krakowski", 1001: "Ciasta i ciasteczka", 1007: "polska", 1011: "Wielkanoc",
      1004: "120", 1008: "16", 1009: "średni", 1013: "48,00",
      1010: "1 kg twarogu trzykrotnie mielonego\n"
            "6 jajek, 200 g cukru, 150 g miękkiego masła, 1 budyń waniliowy\n"
            "skórka z pomarańczy, rodzynki\n"
            "Kratka: kruche ciasto z 250 g mąki, 125 g masła, 80 g cukru pudru, 2 żółtek",
      3: "Masło utrzeć z cukrem i żółtkami, dodawać twaróg i budyń, na końcu ubitą pianę z "
         "białek, skórkę i rodzynki. Wyłożyć na podpieczony spód z kruchego ciasta, na "
         "wierzchu ułożyć kratkę. Piec godzinę w 160°C, studzić w uchylonym piekarniku.",
      1003: "książka kucharska", 1002: "04-2014", 1005: "Y", 1006: "Y",
      4: "sernik, twaróg, Wielkanoc", 10: "05-02-2024", 11: "30-03-2024", 13: "9"},
     []),
    ({1: "Kompot z suszu", 1001: "Napoje", 1007: "staropolska", 1011: "Wigilia",
      1012: "wegańska", 1004: "40", 1008: "8", 1009: "łatwy", 1013: "14,00",
      1010: "400 g mieszanki suszonych owoców (śliwki wędzone, jabłka, gruszki, morele)\n"
            "3 l wody, 2 goździki, kawałek kory cynamonu, skórka z pomarańczy, "
            "miód do smaku",
      3: "Susz opłukać i namoczyć na noc. Zagotować w tej samej wodzie z przyprawami, "
         "gotować 20 minut. Osłodzić miodem, gdy przestygnie. Podawać schłodzony.",
      1003: "przepis rodzinny", 1002: "12-2005", 1005: "Y", 1006: "Y",
      4: "Wigilia, kompot, susz", 10: "08-02-2024", 11: "08-02-2024", 13: "7"},
     []),
    ({1: "Pierniczki świąteczne", 1001: "Ciasta i ciasteczka", 1007: "polska",
      1011: "Boże Narodzenie", 1004: "90", 1008: "60", 1009: "łatwy", 1013: "26,00",
      1010: "500 g mąki, 200 g miodu, 100 g masła, 120 g cukru, 1 jajko\n"
            "2 łyżki przyprawy do piernika, 1 łyżeczka sody, 2 łyżki kakao\n"
            "Lukier: 1 białko, 200 g cukru pudru, kilka kropli soku z cytryny",
      3: "Miód, masło i cukier podgrzać, przestudzić. Dodać resztę składników i zagnieść "
         "gładkie ciasto. Rozwałkować na 4 mm, wykrawać foremkami, piec 8–10 minut w 180°C. "
         "Ozdobić lukrem. W puszce miękną po kilku dniach.",
      1003: "przepis rodzinny", 1002: "12-2011", 1005: "Y", 1006: "Y",
      4: "pierniki, święta, dzieci", 10: "10-02-2024", 11: "01-12-2024", 13: "9"},
     []),
    ({1: "Ogórki kiszone babci", 1001: "Przetwory", 1007: "polska", 1011: "na co dzień",
      1012: "wegańska", 1004: "40", 1008: "5", 1009: "łatwy", 1013: "30,00",
      1010: "3 kg małych ogórków gruntowych\n"
            "na każdy litr wody 1 płaska łyżka soli kamiennej\n"
            "baldachy kopru, korzeń chrzanu, czosnek, liście wiśni i dębu",
      3: "Ogórki umyć i namoczyć na godzinę w zimnej wodzie. Ułożyć ciasno w słoikach z "
         "przyprawami, zalać ostudzoną solanką, zakręcić. Pierwsze małosolne po 3 dniach, "
         "kiszone po 3 tygodniach w chłodnym miejscu.",
      1003: "przepis rodzinny", 1002: "08-1998", 1005: "Y", 1006: "Y",
      4: "przetwory, ogórki, lato", 10: "14-02-2024", 11: "14-02-2024", 13: "10"},
     []),
]

# Family keepsakes (type "pamiatki"): 1 Nazwa, 1001 Rodzaj, 1002 Należała do,
# 1003 Pokrewieństwo, 1004 Data powstania, 1005 Okres, 1006 Miejsce pochodzenia, 1007 Osoby,
# 1008 Materiał, 1009 Wymiary, 1010 Stan, 1011-1013 Przekazanie (od kogo, data,
# okoliczności), 1014-1015 Przechowywanie (u kogo, miejsce), 1016 Przeznaczona dla,
# 1017 Zdigitalizowana, 1018 Napisy i dedykacje, 3 Opis, 1019 Historia, 4 Słowa kluczowe,
# 10 Data wprowadzenia, 11 Data modyfikacji, 12 Wyróżniony, 20-23 Wycena (sposób, cena, data,
# miejsce).
PAMIATKI_WPISY = [
    ({1: "Portret pradziadka Jana z atelier", 1001: "Fotografia", 1002: "Jan Zawadzki",
      1003: "pradziadek", 1004: "1912", 1005: "1900–1918", 1006: "Kraków",
      1007: "Jan Zawadzki", 1008: "karton", 1009: "11 x 16,5 cm", 1010: "dobry",
      1011: "Stanisław Zawadzki", 1012: "1979", 1013: "spadek po dziadku",
      1014: "Anna Zawadzka", 1015: "szafa w salonie, pudło z fotografiami",
      1016: "Piotr Zawadzki", 1017: "Y",
      1018: "Na odwrocie ołówkiem: „Jaś przed wyjazdem do Wiednia, maj 1912”",
      3: "Fotografia gabinetowa naklejona na sztywny karton ze złoconym brzegiem i nadrukiem "
         "zakładu fotograficznego.",
      1019: "Zdjęcie zrobiono kilka dni przed wyjazdem pradziadka na praktykę w warsztacie "
            "zegarmistrzowskim w Wiedniu. Prababcia trzymała je w modlitewniku przez całą "
            "wojnę.",
      4: "pradziadek, portret, Kraków, atelier", 10: "03-03-2024", 11: "21-04-2024",
      12: "Y", 20: "opinia antykwariusza", 21: "150", 22: "04-2024",
      23: "antykwariat przy ul. Floriańskiej"},
     [("fotografia", "Portret Jana Zawadzkiego, 1912")]),
    ({1: "Zegarek kieszonkowy dziadka Stanisława", 1001: "Zegarek",
      1002: "Stanisław Zawadzki", 1003: "dziadek", 1004: "1925", 1005: "1918–1939",
      1006: "Szwajcaria", 1008: "złoto", 1009: "średnica 50 mm", 1010: "po konserwacji",
      1011: "Krystyna Nowak", 1012: "15-08-1995", 1013: "od mamy, po śmierci babci Heleny",
      1014: "Anna Zawadzka", 1015: "sejf", 1016: "Piotr Zawadzki", 1017: "Y",
      1018: "Grawer na dekielku: „S.Z. 1932”",
      3: "Złoty zegarek z cyframi rzymskimi na emaliowanej tarczy, mała sekundnica, "
         "łańcuszek dopinany do kamizelki. Chodzi, w 2019 roku przeszedł przegląd.",
      1019: "Prezent ślubny od pradziadka Jana, który sam był zegarmistrzem. Dziadek nosił "
            "go w każdą niedzielę do kościoła i nikomu nie pozwalał go nakręcać.",
      4: "zegarek, dziadek, złoto, grawer", 10: "03-03-2024", 11: "03-03-2024", 12: "Y",
      20: "wycena zegarmistrza", 21: "4500", 22: "10-09-2019",
      23: "zakład zegarmistrzowski, Kraków"},
     [("zegarek", "Zegarek kieszonkowy z łańcuszkiem")]),
    ({1: "Medal pamiątkowy za wojnę 1920 roku", 1001: "Odznaczenie",
      1002: "Jan Zawadzki", 1003: "pradziadek", 1004: "1928", 1005: "1918–1939",
      1006: "Warszawa", 1008: "brąz", 1009: "średnica 35 mm", 1010: "dobry",
      1011: "Stanisław Zawadzki", 1012: "1979", 1013: "spadek po dziadku",
      1014: "Anna Zawadzka", 1015: "gablota w gabinecie", 1016: "Piotr Zawadzki",
      1017: "Y", 1018: "Na awersie data 1920",
      3: "Brązowy medal na wstążce w czerwono-białe pasy, w oryginalnym pudełku z "
         "legitymacją.",
      1019: "Pradziadek służył w 1920 roku jako ochotnik w taborach. O wojnie nie lubił "
            "opowiadać, ale medal przypinał na każde święto 3 Maja.",
      4: "medal, pradziadek, 1920", 10: "04-03-2024", 11: "04-03-2024",
      20: "porównanie z aukcjami", 21: "300", 22: "03-2024"},
     [("medal", "Medal na wstążce")]),
    ({1: "List babci Heleny ze Lwowa", 1001: "List", 1002: "Helena Zawadzka",
      1003: "babcia", 1004: "03-05-1931", 1005: "1918–1939", 1006: "Lwów",
      1007: "Helena Lipińska (później Zawadzka), jej matka Maria Lipińska",
      1008: "papier", 1009: "21 x 27 cm, z kopertą", 1010: "dostateczny",
      1011: "Krystyna Nowak", 1012: "15-08-1995", 1013: "znaleziony w szufladzie sekretarzyka",
      1014: "Anna Zawadzka", 1015: "teczka z dokumentami, koszulki bezkwasowe",
      1016: "Zofia Zawadzka", 1017: "Y",
      1018: "Zaczyna się od słów „Kochana Mamo!”",
      3: "Czterostronicowy list pisany atramentem, z kopertą ze znaczkiem 15 gr i "
         "stemplem Lwowa. Papier pożółkły, zagięcia przetarte.",
      1019: "Babcia pisze do matki o studiach w seminarium nauczycielskim i o poznaniu "
            "„bardzo porządnego pana Stanisława z Krakowa” – to pierwsza wzmianka o dziadku.",
      4: "list, babcia, Lwów, korespondencja", 10: "05-03-2024", 11: "19-05-2024", 12: "Y"},
     [("list", "List z kopertą")]),
    ({1: "Obrączki ślubne dziadków", 1001: "Biżuteria",
      1002: "Helena i Stanisław Zawadzcy", 1003: "babcia", 1004: "24-09-1932",
      1005: "1918–1939", 1006: "Kraków", 1007: "Helena i Stanisław Zawadzcy",
      1008: "złoto", 1009: "rozmiary 14 i 21", 1010: "bardzo dobry",
      1011: "Krystyna Nowak", 1012: "15-08-1995", 1013: "od mamy",
      1014: "Anna Zawadzka", 1015: "sejf, w pudełku po pierścionku", 1016: "Zofia Zawadzka",
      1017: "Y", 1018: "Grawer wewnątrz: „Helena 24.IX.1932” i „Stanisław 24.IX.1932”",
      3: "Dwie gładkie obrączki z żółtego złota próby 585 w czerwonym pudełku.",
      1019: "Ślub odbył się w kościele Mariackim. Obrączki przetrwały okupację zaszyte w "
            "podszewce płaszcza babci.",
      4: "obrączki, ślub, dziadkowie, złoto", 10: "06-03-2024", 11: "06-03-2024",
      20: "wycena jubilera", 21: "2800", 22: "12-03-2024", 23: "jubiler, Kraków"},
     [("obraczki", "Obrączki w pudełku")]),
    ({1: "Świadectwo szkolne babci Heleny", 1001: "Dokument",
      1002: "Helena Zawadzka", 1003: "babcia", 1004: "28-06-1922", 1005: "1918–1939",
      1006: "Lwów", 1008: "papier", 1009: "34 x 21 cm", 1010: "dobry",
      1011: "Krystyna Nowak", 1012: "15-08-1995",
      1014: "Anna Zawadzka", 1015: "teczka z dokumentami", 1016: "Zofia Zawadzka",
      1017: "Y",
      3: "Świadectwo ukończenia siedmioklasowej szkoły powszechnej z ozdobną ramką, "
         "pieczęcią szkoły i podpisem kierownika.",
      1019: "Z samych piątek babcia miała tylko śpiew i kaligrafię – do końca życia pisała "
            "najpiękniej w rodzinie.",
      4: "świadectwo, szkoła, babcia, Lwów", 10: "07-03-2024", 11: "07-03-2024"},
     [("swiadectwo", "Świadectwo ukończenia szkoły")]),
    ({1: "Modlitewnik prababci Marii", 1001: "Książka", 1002: "Maria Lipińska",
      1003: "prababcia", 1004: "1896", 1005: "przed 1900", 1006: "Lwów",
      1008: "skóra", 1009: "9 x 14 cm, 480 stron", 1010: "wymaga konserwacji",
      1011: "Helena Zawadzka", 1012: "1947", 1014: "Anna Zawadzka",
      1015: "szafa w salonie", 1017: "N",
      1018: "Na wyklejce: „Marysi w dniu Pierwszej Komunii – matka”",
      3: "Modlitewnik w skórzanej oprawie z mosiężnym zapięciem, złocone brzegi kart. "
         "Grzbiet pęknięty, zapięcie niekompletne.",
      1019: "W środku przez lata trzymano obrazki z pogrzebów i komunii całej rodziny – "
            "zostały przełożone do osobnej koperty.",
      4: "modlitewnik, prababcia, książka", 10: "09-03-2024", 11: "09-03-2024"},
     []),
    ({1: "Akt ślubu dziadków", 1001: "Dokument", 1002: "Helena i Stanisław Zawadzcy",
      1003: "dziadek", 1004: "24-09-1932", 1005: "1918–1939", 1006: "Kraków",
      1008: "papier", 1009: "21 x 30 cm", 1010: "dobry", 1014: "Anna Zawadzka",
      1015: "teczka z dokumentami", 1017: "Y",
      3: "Odpis aktu ślubu wydany przez parafię Mariacką, z pieczęcią i znaczkami "
         "opłaty skarbowej.",
      4: "akt ślubu, dziadkowie, dokument", 10: "10-03-2024", 11: "10-03-2024"},
     []),
    ({1: "Haftowany obrus wigilijny", 1001: "Strój lub tkanina",
      1002: "Helena Zawadzka", 1003: "babcia", 1004: "1950", 1005: "1945–1989",
      1006: "Kraków", 1008: "tkanina", 1009: "160 x 220 cm", 1010: "dobry",
      1011: "Krystyna Nowak", 1012: "24-12-2005", 1013: "prezent od mamy na pierwszą "
      "Wigilię we własnym domu", 1014: "Anna Zawadzka", 1015: "komoda, dolna szuflada",
      1016: "Zofia Zawadzka", 1017: "N",
      3: "Lniany obrus z haftem richelieu w narożnikach i monogramem HZ.",
      1019: "Babcia haftowała go przez całą zimę 1950 roku. Rozkłada się go tylko na "
            "Wigilię.",
      4: "obrus, haft, Wigilia", 10: "12-03-2024", 11: "12-03-2024",
      20: "własna ocena", 21: "400", 22: "03-2024"},
     []),
    ({1: "Mosiężny moździerz", 1001: "Naczynie", 1002: "Maria Lipińska",
      1003: "prababcia", 1004: "1900", 1005: "1900–1918", 1006: "Lwów", 1008: "mosiądz",
      1009: "wysokość 12 cm, z tłuczkiem", 1010: "bardzo dobry",
      1011: "Helena Zawadzka", 1012: "1947", 1014: "Piotr Zawadzki",
      1015: "kuchnia, półka nad oknem", 1017: "N",
      3: "Ciężki moździerz z tłuczkiem, używany do dziś do ucierania maku na święta.",
      4: "moździerz, kuchnia, mosiądz", 10: "14-03-2024", 11: "14-03-2024",
      20: "porównanie z ogłoszeniami", 21: "250", 22: "03-2024"},
     []),
    ({1: "Album z fotografiami rodzinnymi", 1001: "Album",
      1002: "Stanisław Zawadzki", 1003: "dziadek", 1004: "1935", 1005: "1918–1939",
      1006: "Kraków", 1007: "Zawadzcy, Lipińscy i ich krewni",
      1008: "karton", 1009: "30 x 24 cm, 40 kart", 1010: "dostateczny",
      1011: "Krystyna Nowak", 1012: "15-08-1995", 1014: "Anna Zawadzka",
      1015: "szafa w salonie", 1016: "Piotr Zawadzki", 1017: "Y",
      3: "Album w płóciennej oprawie z 146 zdjęciami z lat 1920–1965, część podpisana.",
      1019: "Wszystkie zdjęcia zeskanowano w 2024 roku; opisy osób uzupełniała ciocia "
            "Zofia podczas spotkania rodzinnego.",
      4: "album, fotografie, rodzina", 10: "16-03-2024", 11: "02-06-2024", 12: "Y"},
     []),
    ({1: "Kufer podróżny pradziadka", 1001: "Mebel", 1002: "Jan Zawadzki",
      1003: "pradziadek", 1004: "1910", 1005: "1900–1918", 1006: "Wiedeń",
      1008: "drewno", 1009: "90 x 50 x 55 cm", 1010: "wymaga konserwacji",
      1011: "Stanisław Zawadzki", 1012: "1979", 1014: "Krystyna Nowak",
      1015: "strych w domu w Wieliczce", 1017: "N",
      1018: "Na wieku malowane inicjały „J.Z.”",
      3: "Drewniany kufer obity płótnem, z mosiężnymi okuciami i naklejkami kolei.",
      1019: "Z tym kufrem pradziadek wrócił z Wiednia w 1914 roku, z narzędziami "
            "zegarmistrzowskimi w środku.",
      4: "kufer, pradziadek, Wiedeń, podróż", 10: "18-03-2024", 11: "18-03-2024",
      20: "opinia konserwatora", 21: "900", 22: "05-2024"},
     []),
]
