#include "qt/platform/tape_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstdio>

namespace tempovex {

namespace {

QString DataFolderNow() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/tempovex");
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

// Writes the file whole or not at all: QSaveFile writes beside it and
// renames over it only once everything is written and flushed to the disk.
bool WriteWhole(const QString& path, std::string_view bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto size = static_cast<qint64>(bytes.size());
    // Not committed, the new file goes and the old one stays.
    if (file.write(bytes.data(), size) != size) return false;
    return file.commit();
}

}  // namespace

QtTapeFile::QtTapeFile()
    : folder_(DataFolderNow()),
      path_(folder_ + QLatin1Char('/') + FromUtf8(kTapeFileName)),
      lock_(path_ + QStringLiteral(".lock")) {}

QtTapeFile::~QtTapeFile() = default;

std::string QtTapeFile::DataFolder() const {
    return ToUtf8(folder_);
}

std::string QtTapeFile::Path() const {
    return ToUtf8(path_);
}

TapeFileContents QtTapeFile::Read(std::string_view name) {
    const QString path = folder_ + QLatin1Char('/') + FromUtf8(name);
    const QFileInfo info(path);
    // A link that leads nowhere is something in the file's place too.
    if (!info.exists() && !info.isSymLink()) return {TapeFileState::Missing, {}};
    if (!info.isFile()) return {TapeFileState::NotAFile, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {TapeFileState::Unreadable, {}};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return {TapeFileState::Unreadable, {}};
    return {TapeFileState::Read, bytes.toStdString()};
}

TapeFileStamp QtTapeFile::Stamp(std::string_view name) {
    const QFileInfo info(folder_ + QLatin1Char('/') + FromUtf8(name));
    if (!info.exists()) return {};
    return {true, 0, static_cast<std::uint64_t>(info.size()),
            info.lastModified().toMSecsSinceEpoch() * 1000000};
}

std::vector<std::string> QtTapeFile::List(std::string_view prefix) {
    std::vector<std::string> names;
    for (const QString& name : QDir(folder_).entryList(
             QStringList{FromUtf8(prefix) + QLatin1Char('*')}, QDir::Files, QDir::Name)) {
        names.push_back(name.toStdString());
    }
    return names;
}

TapeWrite QtTapeFile::Replace(std::string_view bytes) {
    if (!QDir().mkpath(folder_)) return TapeWrite::Failed;
    return WriteWhole(path_, bytes) ? TapeWrite::Done : TapeWrite::Failed;
}

TapeWrite QtTapeFile::Append(std::string_view bytes) {
    if (!QDir().mkpath(folder_)) return TapeWrite::Failed;
    QFile file(path_);
    if (!file.open(QIODevice::Append)) return TapeWrite::Failed;
    const auto size = static_cast<qint64>(bytes.size());
    return file.write(bytes.data(), size) == size && file.flush() ? TapeWrite::Done
                                                                  : TapeWrite::Failed;
}

TapeWrite QtTapeFile::Create(std::string_view name, std::string_view bytes) {
    if (!QDir().mkpath(folder_)) return TapeWrite::Failed;
    QFile file(folder_ + QLatin1Char('/') + FromUtf8(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return TapeWrite::Failed;
    const auto size = static_cast<qint64>(bytes.size());
    return file.write(bytes.data(), size) == size && file.flush() ? TapeWrite::Done
                                                                  : TapeWrite::Failed;
}

bool QtTapeFile::Remove(std::string_view name) {
    if (name == kTapeFileName) return false;
    return QFile::remove(folder_ + QLatin1Char('/') + FromUtf8(name));
}

bool QtTapeFile::TakeBack(std::string_view name) {
    if (!name.starts_with(kTapeTemporaryPrefix)) return false;
    return std::rename((folder_ + QLatin1Char('/') + FromUtf8(name)).toLocal8Bit().constData(),
                       path_.toLocal8Bit().constData()) == 0;
}

std::string QtTapeFile::SetAside() {
    const std::int64_t now = Now();
    for (int attempt = 1; attempt < 100; ++attempt) {
        const QString aside = folder_ + QLatin1Char('/') + FromUtf8(DamagedTapeName(now, attempt));
        const QFileInfo taken(aside);
        if (taken.exists() || taken.isSymLink()) continue;
        // A rename moves a folder as well as a file, and never copies.
        if (QDir().rename(path_, aside)) return ToUtf8(aside);
        return {};
    }
    return {};
}

bool QtTapeFile::Lock(int waitMs) {
    if (!QDir().mkpath(folder_)) return false;
    return lock_.tryLock(waitMs);
}

void QtTapeFile::Unlock() {
    lock_.unlock();
}

bool QtTapeFile::Save(std::string_view path, std::string_view bytes) {
    return WriteWhole(FromUtf8(path), bytes);
}

std::int64_t QtTapeFile::Now() const {
    return QDateTime::currentSecsSinceEpoch();
}

}  // namespace tempovex
