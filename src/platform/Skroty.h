#pragma once

#include <QByteArray>
#include <QString>

// Digests of files and texts. The catalogue recognises a media file by the SHA-256 of its bytes;
// online services sign and check what they receive with MD5, SHA-1 or SHA-256 of a text.

// A web address: it begins with http://, https://, ftp:// or ftps:// in any letter case.
bool CzyAdresInternetowy(const QString& sciezka);

// SHA-256 of the file's bytes as 64 lower-case hexadecimal digits (OpenSSL). The file is read piece
// by piece, since media files can be gigabytes. Only a regular file (links followed) is read: a
// FIFO or a device would never end. The empty text when the file cannot be read or is none and for
// a web address (http://, https://, ftp://, ftps://): a medium kept on the web is never fetched
// only to be hashed.
QString Sha256Pliku(const QString& sciezka);

// Sha256Pliku, and with it the bytes that were hashed, for a file sent whole after it is hashed:
// one reading instead of two. The bytes are kept only for a file of at most `najwiecejWPamieci`
// bytes (`wPamieci`); a larger one is only hashed and is read again where it is used.
struct PlikZeSkrotem {
    QString skrot; // empty: the file could not be read (see Sha256Pliku)
    QByteArray bajty;
    bool wPamieci = false;
};
PlikZeSkrotem Sha256IBajtyPliku(const QString& sciezka, qint64 najwiecejWPamieci);

// The digest of the text's bytes, UTF-8 when `utf8`, else Windows-1250, as upper-case
// hexadecimal. `algorytm` is "md5", "sha1", "sha256" or "sha512" in any letter case; any other
// name gives the empty text.
QString HashTekstu(const QString& tekst, bool utf8, const QString& algorytm);

// The lower-case hexadecimal MD5 of the text's UTF-8 bytes: names of cached files.
QString SkrotMD5(const QString& tekst);
