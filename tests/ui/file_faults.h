// SPDX-License-Identifier: GPL-3.0-or-later
// Folders where saving fails as it does on a read-only file system or a full disk. Where the
// test may mount file systems (as root, in a mount namespace of its own) they are real: a
// tmpfs mounted read-only, a tmpfs of a few kilobytes. Elsewhere the same failures come from
// the kernel by other means: a folder without write permission, a file-size limit
// (RLIMIT_FSIZE) while the fault is in place.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace vetrolan::testui {

// Gives the process a mount namespace of its own where it may; call first thing in main(),
// while the process has a single thread.
void EnterPrivateMounts();

class TFaultyFolder {
  public:
    enum class TFault { ReadOnly, Full };

    // A folder holding one file with the given content, then made faulty. Full leaves room
    // for about `room` more bytes.
    TFaultyFolder(TFault fault, const QString& fileName, const QByteArray& content, qint64 room);
    ~TFaultyFolder();
    TFaultyFolder(const TFaultyFolder&) = delete;
    TFaultyFolder& operator=(const TFaultyFolder&) = delete;

    QString Path() const { return path_; }
    QString FilePath() const;
    // How the fault is made, for the test's log.
    QString Means() const { return means_; }
    // The names in the folder.
    QStringList Entries() const;

  private:
    void Mount(qint64 size);

    QTemporaryDir base_;
    QString path_;
    QString fileName_;
    QString means_;
    bool mounted_ = false;
    bool limited_ = false;
    unsigned long long savedLimit_ = 0;
};

}  // namespace vetrolan::testui
