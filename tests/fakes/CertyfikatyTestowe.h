#pragma once

#include <QSslCertificate>
#include <QSslKey>

// A certificate with its private key, for a TLS test server.
struct TozsamoscTestowa {
    QSslCertificate certyfikat;
    QSslKey klucz;
};

// Certificates made in memory once per test process, never written anywhere: a test CA, a
// certificate for 127.0.0.1 signed by it, one for 127.0.0.1 signed by a CA nobody trusts, and one
// of the test CA for another host name.
struct CertyfikatyTestowe {
    QSslCertificate ca;
    TozsamoscTestowa serwer;
    TozsamoscTestowa niezaufany;
    TozsamoscTestowa innyHost;
};

const CertyfikatyTestowe& certyfikatyTestowe();

// Adds the test CA to this process's default TLS configuration, so that the real client trusts
// the test servers exactly as it trusts the system's authorities; nothing is ignored.
void ZaufajTestowemuCA();
