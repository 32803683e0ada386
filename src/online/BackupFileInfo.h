#pragma once

#include <QString>
#include <map>

struct TPlikM;

// One item stored on the backup service, or one local file queued for a copy or a restore.
struct BackupFileInfo {
    double size = 0;    // stored items: bytes as the service gives them; queued files: megabytes
    QString hash;       // SHA-256 of the plain file; empty for stored items
    QString modifytime; // stored items: the service's time
    QString label;      // restore queue: what the window shows for the file
    int kind = 0;       // restore queue: 1 for a file attached to an entry
    TPlikM* owner = nullptr; // restore queue: the entry's file record

    BackupFileInfo() = default;
    BackupFileInfo(const QString& hash_, double size_, const QString& modifytime_, int kind_,
                   TPlikM* owner_)
        : size(size_), hash(hash_), modifytime(modifytime_), kind(kind_), owner(owner_) {}
    BackupFileInfo(const QString& hash_, const QString& label_, int kind_, TPlikM* owner_)
        : hash(hash_), label(label_), kind(kind_), owner(owner_) {}
};

// The service's items by name, sorted; a name is taken once.
using ListaPlikowSerwera = std::map<QString, BackupFileInfo>;

// The account as the last account_info gave it, every value as received.
struct BackupApiAccountInfo {
    QString account_maxsize;
    QString account_filelimit;
    QString account_create;
    QString account_max_db_files_num;
    QString count;
    QString size;
};
