#include "platform/SzyfrAes.h"

#include <gtest/gtest.h>

namespace {

const QByteArray kKlucz =
    QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
const QByteArray kIv = QByteArray::fromHex("0f0e0d0c0b0a09080706050403020100");

QByteArray Szyfruj(const QByteArray& jawne) {
    SzyfrAes s(SzyfrAes::Kierunek::Szyfrowanie, kKlucz, kIv);
    QByteArray w;
    EXPECT_TRUE(s.Dodaj(jawne, w) && s.Zakoncz(w));
    return w;
}

// Fed in pieces of every size, the result is the same as in one piece.
bool Odszyfruj(const QByteArray& szyfr, int kawalek, QByteArray& jawne) {
    SzyfrAes s(SzyfrAes::Kierunek::Deszyfrowanie, kKlucz, kIv);
    jawne.clear();
    for (qsizetype i = 0; i < szyfr.size(); i += kawalek)
        if (!s.Dodaj(szyfr.mid(i, kawalek), jawne))
            return false;
    return s.Zakoncz(jawne);
}

TEST(SzyfrAesTest, KawalkiDowolnejWielkosci) {
    const QByteArray jawne = QByteArray("abcdefghijklmnopqrstuvwxyz0123456789").repeated(3);
    const QByteArray szyfr = Szyfruj(jawne);
    EXPECT_EQ(szyfr.size(), 112);
    for (const int kawalek : {1, 7, 16, 17, 1000}) {
        QByteArray wynik;
        ASSERT_TRUE(Odszyfruj(szyfr, kawalek, wynik)) << kawalek;
        EXPECT_EQ(wynik, jawne) << kawalek;
    }
    EXPECT_EQ(SzyfrAes::OdszyfrujPierwszyBlok(kKlucz, kIv, szyfr), jawne.left(16));
}

TEST(SzyfrAesTest, OdrzucaZleDopelnienieIDlugosc) {
    const QByteArray szyfr = Szyfruj("krótki");
    QByteArray wynik;
    EXPECT_FALSE(Odszyfruj(szyfr.left(15), 16, wynik));
    EXPECT_FALSE(Odszyfruj(szyfr + "x", 16, wynik));
    EXPECT_FALSE(Odszyfruj(QByteArray(), 16, wynik));
    // A block alone, without the padding block its encryption added, decrypts to itself: a last
    // byte of 0 or above 16, or pad bytes that differ, are no padding.
    for (const QByteArray& blok :
         {QByteArray("0123456789abcde\x00", 16), QByteArray("0123456789abcde\x11"),
          QByteArray("0123456789abc\x02\x03\x03")}) {
        EXPECT_FALSE(Odszyfruj(Szyfruj(blok).left(16), 16, wynik)) << blok.toHex().constData();
    }
    ASSERT_TRUE(Odszyfruj(Szyfruj("0123456789abc\x03\x03\x03").left(16), 16, wynik));
    EXPECT_EQ(wynik, "0123456789abc");
    SzyfrAes zlaDlugosc(SzyfrAes::Kierunek::Szyfrowanie, QByteArray(31, 'k'), kIv);
    EXPECT_FALSE(zlaDlugosc.Udany());
}

} // namespace
