// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/file_faults.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <csignal>

namespace vetrolan::testui {

namespace {

bool privateMounts = false;

void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        qFatal("cannot prepare %s", qPrintable(path));
    }
}

}  // namespace

void EnterPrivateMounts() {
    if (geteuid() != 0 || unshare(CLONE_NEWNS) != 0) {
        return;
    }
    // Nothing mounted here reaches the rest of the system.
    privateMounts = mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

TFaultyFolder::TFaultyFolder(TFault fault, const QString& fileName, const QByteArray& content,
                             qint64 room)
    : path_(base_.path() + QStringLiteral("/folder")), fileName_(fileName) {
    QDir().mkpath(path_);
    if (privateMounts) {
        Mount(fault == TFault::Full ? content.size() + room + 8192 : 1 << 20);
    }
    WriteFile(FilePath(), content);
    if (fault == TFault::ReadOnly) {
        if (mounted_) {
            mount("none", path_.toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                  nullptr);
            means_ = QStringLiteral("a tmpfs mounted read-only");
        } else {
            QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            means_ = QStringLiteral("a folder without write permission");
        }
        return;
    }
    if (mounted_) {
        means_ = QStringLiteral("a tmpfs with room for %1 more bytes").arg(room);
        return;
    }
    // Without mounts: a write beyond the limit fails with EFBIG instead of ENOSPC.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    savedLimit_ = limit.rlim_cur;
    limit.rlim_cur = static_cast<rlim_t>(content.size() + room);
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    limited_ = true;
    means_ = QStringLiteral("a file-size limit of %1 bytes").arg(content.size() + room);
}

void TFaultyFolder::Mount(qint64 size) {
    const QByteArray options = "size=" + QByteArray::number(size);
    mounted_ =
        mount("tmpfs", path_.toLocal8Bit().constData(), "tmpfs", 0, options.constData()) == 0;
}

TFaultyFolder::~TFaultyFolder() {
    if (limited_) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = static_cast<rlim_t>(savedLimit_);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (mounted_) {
        umount2(path_.toLocal8Bit().constData(), MNT_DETACH);
    } else {
        QFile::setPermissions(
            path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

QString TFaultyFolder::FilePath() const {
    return path_ + QLatin1Char('/') + fileName_;
}

QStringList TFaultyFolder::Entries() const {
    return QDir(path_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace vetrolan::testui
