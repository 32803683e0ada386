#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <random>

// Catalogues as collectors typed them over the years: names of coins, banknotes, books, postcards
// and recipes in Polish, Czech, Slovak, Hungarian, German, Romanian and French, some in capitals,
// with the signs typists use (a no-break space before a dash, an ellipsis, quotes). Drawn from a
// fixed seed, so that every run loads the same set.
class StareKatalogi {
public:
    explicit StareKatalogi(unsigned ziarno) : m_los(ziarno) {}

    // The names of one catalogue of one to `najwiecej` entries: text that windows-1250 holds
    // whole, or (`innePisma`) with words of scripts it does not hold.
    QStringList Katalog(int najwiecej, bool innePisma = false) {
        // Most hold a few dozen entries; one in ten holds one to three.
        const int ile = los(10) == 0 ? 1 + los(std::min(najwiecej, 3)) : 1 + los(najwiecej);
        const int jezyk = los(static_cast<int>(kJezyki.size()));
        const int drugi = los(3) == 0 ? los(static_cast<int>(kJezyki.size())) : jezyk;
        // A catalogue typed in capitals throughout, or a word in capitals here and there.
        const bool wielkimi = los(5) == 0;
        QStringList nazwy;
        for (int i = 0; i < ile; ++i) {
            QString nazwa = Nazwa(los(2) ? jezyk : drugi);
            if (innePisma && los(3) == 0)
                nazwa += u' ' +
                         kInnePisma[static_cast<size_t>(los(static_cast<int>(kInnePisma.size())))];
            if (wielkimi || los(12) == 0)
                nazwa = nazwa.toUpper();
            nazwy << nazwa;
        }
        return nazwy;
    }

private:
    QString Nazwa(int jezyk) {
        const QStringList& slowa = kJezyki[static_cast<size_t>(jezyk)];
        QString nazwa;
        const int ile = 1 + los(4);
        for (int i = 0; i < ile; ++i) {
            QString slowo = slowa[los(static_cast<int>(slowa.size()))];
            if (i == 0 && los(2))
                slowo[0] = slowo[0].toUpper();
            if (!nazwa.isEmpty())
                nazwa += los(10) == 0 ? QStringLiteral("\u00a0– ") : QStringLiteral(" ");
            nazwa += slowo;
        }
        switch (los(10)) {
        case 0:
            return nazwa + u'…';
        case 1:
            return u'„' + nazwa + u'”';
        case 2:
            return nazwa + QStringLiteral(", ") + QString::number(1900 + los(120));
        case 3:
            return u'«' + nazwa + u'»';
        default:
            return nazwa;
        }
    }

    int los(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_los); }

    std::mt19937 m_los;

    inline static const std::array<QStringList, 7> kJezyki = {
        QStringList{"złoty",         "grosz",      "moneta",     "pięć",      "dziesięć",
                    "srebrny",       "orzeł",      "książka",    "pocztówka", "zamek",
                    "kościół",       "rzeźba",     "żaglowiec",  "łódź",      "Kraków",
                    "Gdańsk",        "Wrocław",    "Poznań",     "Toruń",     "rocznica",
                    "niepodległość", "żubr",       "wiewiórka",  "źródło",    "ćma",
                    "gęś",           "mennica",    "lustrzanka", "średnica",  "szczęście",
                    "część",         "wnioskować", "być",        "mieć",      "wieś",
                    "jesień",        "śledź",      "łosoś",      "pierogi",   "żurek",
                    "sernik",        "pamiątka",   "dziadek",    "skarb"},
        QStringList{"koruna",  "haléř",   "dvacet",     "stříbrná",  "mince",   "růže",
                    "nůžky",   "může",    "Plecháčová", "jméno",     "cesta",   "domů",
                    "hrad",    "zámek",   "náměstí",    "kostel",    "Plzeň",   "pohlednice",
                    "známka",  "kniha",   "vydání",     "Čapek",     "Němcová", "příběh",
                    "dědeček", "babička", "švestky",    "knedlíky",  "řízek",   "dvůr",
                    "kůň",     "lžíce",   "Těšín",      "Budějovice"},
        QStringList{"päť",      "korún",  "slovenských", "deväť",    "päťdesiat",
                    "halierov", "Košice", "Žilina",      "Bystrica", "Devín",
                    "ľudový",   "kôň",    "pôvodný",     "ďalší",    "mäso",
                    "čaj",      "tisíc",  "striebro",    "mesto",    "ťava"},
        QStringList{"forint", "fillér",   "kávé",       "betű", "ezüst",
                    "érme",   "tűz",      "Győr",       "Pécs", "Székesfehérvár",
                    "könyv",  "képeslap", "gyűjtemény", "őszi", "híd",
                    "ünnepi", "bélyeg",   "százas",     "húsz", "kötet"},
        QStringList{"Menü",  "Straße", "Münze",  "Pfennig", "Groschen", "Gedenkmünze", "Hündchen",
                    "schön", "Brücke", "Köln",   "München", "Nürnberg", "Würzburg",    "Postkarte",
                    "Grüße", "Kaffee", "Kuchen", "äußerst", "weiß",     "Bücher",      "Größe"},
        QStringList{"păşune", "leu", "bani", "Bucureşti", "Timişoara", "Constanţa", "monedă",
                    "bancnotă", "cetate", "mănăstire", "ţară", "pâine", "însemn", "argint"},
        QStringList{"café", "église", "château", "élevé", "Noël", "Français", "carte", "postale",
                    "médaille", "année", "théâtre", "côte"},
    };
    inline static const std::array<QString, 6> kInnePisma = {
        QStringLiteral("Рубль"), QStringLiteral("копейка"), QStringLiteral("Δραχμή"),
        QStringLiteral("金币"),  QStringLiteral("Ελλάδα"),  QStringLiteral("Україна")};
};
