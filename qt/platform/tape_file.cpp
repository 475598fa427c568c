#include "qt/platform/tape_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

namespace tempovex {

namespace {

// No file this program writes comes near this (the tape's ten thousand rows
// take about a megabyte); a larger one is none of its files, and reading it
// whole would only fill the memory.
constexpr std::size_t kLargestFile = std::size_t{256} << 20;
// Names of temporaries tried before a write gives up: another copy may hold
// a few, a crash may have left some.
constexpr int kTemporaryTries = 100;
// The XDG rules make missing data folders for the user alone.
constexpr mode_t kNewFolderMode = 0700;
constexpr mode_t kNewFileMode = 0666;

// A descriptor closed however a call ends.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    void Reset(int fd) {
        Close();
        fd_ = fd;
    }
    // Closes now: some file systems report a failed write only here.
    bool Close() {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_;
};

int Open(const std::string& path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// What stands at a place, told without opening it.
enum class Place {
    Nothing,
    File,        // a regular file
    LinkToFile,  // a symbolic link that leads to a regular file
    Other,       // a folder, device, FIFO or socket, or a link to one or to nothing
    Unknown,     // cannot be told (no permission to look): errno says why
};

struct Found {
    Place place = Place::Nothing;
    // Of the regular file, a link's target for LinkToFile.
    struct stat info = {};
    // Why it could not be told, for Unknown.
    int error = 0;
};

Found Look(const std::string& path) {
    Found found;
    if (::lstat(path.c_str(), &found.info) != 0) {
        found.error = errno;
        found.place = errno == ENOENT || errno == ENOTDIR ? Place::Nothing : Place::Unknown;
        return found;
    }
    if (S_ISREG(found.info.st_mode)) {
        found.place = Place::File;
        return found;
    }
    if (!S_ISLNK(found.info.st_mode)) {
        found.place = Place::Other;
        return found;
    }
    struct stat target = {};
    if (::stat(path.c_str(), &target) != 0) {
        found.error = errno;
        // A link that leads nowhere, or round in a circle.
        const bool nowhere = errno == ENOENT || errno == ENOTDIR || errno == ELOOP;
        found.place = nowhere ? Place::Other : Place::Unknown;
        return found;
    }
    found.place = S_ISREG(target.st_mode) ? Place::LinkToFile : Place::Other;
    if (found.place == Place::LinkToFile) found.info = target;
    return found;
}

bool ReadAll(int fd, std::string& bytes) {
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        if (bytes.size() + static_cast<std::size_t>(got) > kLargestFile) {
            errno = EFBIG;
            return false;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

// Writes every byte from offset on; a disk that fills up part way fails it.
bool WriteAllAt(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t put = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
        offset += put;
    }
    return true;
}

// Writes every byte at the file's end (a descriptor opened with O_APPEND).
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

// Makes the folder and those above it that are missing; true when a folder
// stands there now.
bool MakeFolder(const std::string& folder) {
    struct stat info = {};
    if (::stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        // One that cannot be made may be there already; the last look says.
        ::mkdir(folder.substr(0, slash).c_str(), kNewFolderMode);
        if (slash == std::string::npos) break;
    }
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A rename or a new name in the folder lasts through a power cut only once
// the folder itself is on the disk.
void SyncFolder(const std::string& folder) {
    const Descriptor fd(Open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid()) ::fsync(fd.Get());
}

TapeFileState ReadFailure(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return TapeFileState::Missing;
        case EBUSY:
        case ETXTBSY:
        case EAGAIN:
            return TapeFileState::InUse;
        case ELOOP:
        case ENXIO:
        case ENODEV:
        case EISDIR:
            return TapeFileState::NotAFile;
        default:
            return TapeFileState::Unreadable;
    }
}

// Why opening something at the tape's place for writing failed.
TapeWrite WriteFailure(int error) {
    switch (error) {
        case EBUSY:
        case ETXTBSY:
        case EAGAIN:
            return TapeWrite::InUse;
        case ELOOP:
        case ENXIO:
        case ENODEV:
        case EISDIR:
            return TapeWrite::NotAFile;
        default:
            return TapeWrite::Failed;
    }
}

// Opens a regular file only: a FIFO does not make the open wait (O_NONBLOCK),
// and what was opened is looked at again, since the file at the path may
// have been swapped since it was looked at.
TapeWrite OpenRegular(const std::string& path, int flags, Descriptor& fd, struct stat& info) {
    fd.Reset(Open(path, flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, kNewFileMode));
    if (!fd.Valid()) return WriteFailure(errno);
    if (::fstat(fd.Get(), &info) != 0) return TapeWrite::Failed;
    if (!S_ISREG(info.st_mode)) return TapeWrite::NotAFile;
    return TapeWrite::Done;
}

std::int64_t Nanoseconds(const struct timespec& time) {
    constexpr std::int64_t kPerSecond = 1000000000;
    constexpr std::int64_t kLast = std::numeric_limits<std::int64_t>::max() / kPerSecond - 1;
    // A file dated past the year 2262 (or before 1678) keeps the nearest
    // time that fits.
    const std::int64_t seconds = std::clamp<std::int64_t>(time.tv_sec, -kLast, kLast);
    return seconds * kPerSecond + time.tv_nsec;
}

// A rewrite of the same length within one tick of the file system's clock
// would leave the stamp as it was; the time is then moved on by a
// nanosecond, so that every write shows.
void MarkWritten(int fd, const struct stat& before) {
    struct stat after = {};
    if (::fstat(fd, &after) != 0 || after.st_size != before.st_size ||
        Nanoseconds(after.st_mtim) != Nanoseconds(before.st_mtim)) {
        return;
    }
    struct timespec times[2] = {{0, UTIME_OMIT}, before.st_mtim};
    if (++times[1].tv_nsec == 1000000000) {
        times[1].tv_nsec = 0;
        ++times[1].tv_sec;
    }
    ::futimens(fd, times);
}

// The file a link leads to is written where it is, so that the link stays
// a link and the file's other names see the new tape too. The room is taken
// first where the file system can, so a full disk fails before a byte is
// written; a write that fails part way puts the old bytes back.
TapeWrite WriteInPlace(const std::string& path, std::string_view bytes) {
    Descriptor fd;
    struct stat before = {};
    const TapeWrite opened = OpenRegular(path, O_RDWR, fd, before);
    if (opened != TapeWrite::Done) return opened;
    std::string old;
    if (!ReadAll(fd.Get(), old)) return TapeWrite::Failed;
    const auto size = static_cast<off_t>(bytes.size());
    if (bytes.size() > old.size() && ::fallocate(fd.Get(), FALLOC_FL_KEEP_SIZE, 0, size) != 0 &&
        (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) {
        return TapeWrite::Failed;
    }
    if (WriteAllAt(fd.Get(), bytes, 0) && ::ftruncate(fd.Get(), size) == 0 &&
        ::fsync(fd.Get()) == 0) {
        MarkWritten(fd.Get(), before);
        return TapeWrite::Done;
    }
    WriteAllAt(fd.Get(), old, 0);
    ::ftruncate(fd.Get(), static_cast<off_t>(old.size()));
    ::fsync(fd.Get());
    return TapeWrite::Failed;
}

// A new file, written whole and on the disk, or none: a failed write takes
// away what it made. errno is EEXIST when the name was taken. keepMode
// gives the new file the permissions of the one it will replace.
bool WriteNew(const std::string& path, std::string_view bytes, const mode_t* keepMode) {
    Descriptor fd(
        Open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, kNewFileMode));
    if (!fd.Valid()) return false;
    if ((!keepMode || ::fchmod(fd.Get(), *keepMode) == 0) && WriteAll(fd.Get(), bytes) &&
        ::fsync(fd.Get()) == 0 && fd.Close()) {
        return true;
    }
    const int error = errno;
    fd.Close();
    ::unlink(path.c_str());
    errno = error;
    return false;
}

// Moves from to to only where nothing stands at to.
bool MoveWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without that rename: a second name, made only where
    // none stands (for a link, the link itself), then the first one goes.
    if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0) != 0) return false;
    if (::unlink(from.c_str()) == 0) return true;
    const int error = errno;
    ::unlink(to.c_str());
    errno = error;
    return false;
}

bool PlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// A folder named by the environment: only an absolute path counts (the XDG
// rules ignore a relative one), without the slashes at its end.
std::string AbsoluteFolder(const char* variable) {
    std::string path = qgetenv(variable).toStdString();
    if (path.empty() || path.front() != '/') return {};
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string Joined(const std::string& folder, std::string_view name) {
    const bool slash = !folder.empty() && folder.back() == '/';
    return folder + (slash ? "" : "/") + std::string(name);
}

std::string DataFolderNow() {
    std::string base = AbsoluteFolder("XDG_DATA_HOME");
    if (base.empty()) {
        const std::string home = AbsoluteFolder("HOME");
        if (home.empty()) return {};
        base = Joined(home, ".local/share");
    }
    return Joined(base, "tempovex");
}

}  // namespace

QtTapeFile::QtTapeFile() : folder_(DataFolderNow()) {
    if (folder_.empty()) return;
    path_ = Joined(folder_, kTapeFileName);
    lock_.emplace(QFile::decodeName(QByteArray::fromStdString(path_ + ".lock")));
}

QtTapeFile::~QtTapeFile() = default;

std::string QtTapeFile::DataFolder() const {
    return folder_;
}

std::string QtTapeFile::Path() const {
    return path_;
}

std::string QtTapeFile::At(std::string_view name) const {
    if (folder_.empty() || !PlainName(name)) return {};
    return Joined(folder_, name);
}

std::string QtTapeFile::TemporaryName() {
    return std::string(kTapeTemporaryPrefix) + std::to_string(::getpid()) + "-" +
           std::to_string(++temporaries_);
}

TapeFileContents QtTapeFile::Read(std::string_view name) {
    if (folder_.empty()) return {TapeFileState::Missing, {}};
    const std::string path = At(name);
    if (path.empty()) return {TapeFileState::Unreadable, {}};
    const Found found = Look(path);
    switch (found.place) {
        case Place::Nothing:
            return {TapeFileState::Missing, {}};
        case Place::Other:
            return {TapeFileState::NotAFile, {}};
        case Place::Unknown:
            return {ReadFailure(found.error), {}};
        case Place::File:
        case Place::LinkToFile:
            break;
    }
    const Descriptor fd(Open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.Valid()) return {ReadFailure(errno), {}};
    struct stat opened = {};
    if (::fstat(fd.Get(), &opened) != 0) return {TapeFileState::Unreadable, {}};
    if (!S_ISREG(opened.st_mode)) return {TapeFileState::NotAFile, {}};
    TapeFileContents contents{TapeFileState::Read, {}};
    if (!ReadAll(fd.Get(), contents.bytes)) {
        return {errno == EAGAIN ? TapeFileState::InUse : TapeFileState::Unreadable, {}};
    }
    return contents;
}

TapeFileStamp QtTapeFile::Stamp(std::string_view name) {
    const std::string path = At(name);
    struct stat info = {};
    if (path.empty() || ::lstat(path.c_str(), &info) != 0) return {};
    // A link is stamped by the file it leads to, which is what is written.
    struct stat target = {};
    if (S_ISLNK(info.st_mode) && ::stat(path.c_str(), &target) == 0) info = target;
    return {true, static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0)),
            Nanoseconds(info.st_mtim)};
}

std::vector<std::string> QtTapeFile::List(std::string_view prefix) {
    std::vector<std::string> names;
    if (folder_.empty()) return names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename().string();
        if (name.starts_with(prefix)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

TapeWrite QtTapeFile::Replace(std::string_view bytes) {
    if (folder_.empty() || !MakeFolder(folder_)) return TapeWrite::Failed;
    const Found found = Look(path_);
    switch (found.place) {
        case Place::Other:
            return TapeWrite::NotAFile;
        case Place::Unknown:
            return TapeWrite::Failed;
        case Place::LinkToFile:
            return WriteInPlace(path_, bytes);
        case Place::Nothing:
        case Place::File:
            break;
    }
    const mode_t oldMode = found.info.st_mode & 0777;
    const mode_t* keepMode = found.place == Place::File ? &oldMode : nullptr;
    std::string temporary;
    for (int tries = 0; temporary.empty(); ++tries) {
        if (tries == kTemporaryTries) return TapeWrite::Failed;
        temporary = At(TemporaryName());
        if (WriteNew(temporary, bytes, keepMode)) break;
        if (errno != EEXIST) return TapeWrite::Failed;
        temporary.clear();
    }
    // Something else may have come to the tape's place while the temporary
    // was written; a rename would replace it.
    const Place now = Look(path_).place;
    if (now != Place::Nothing && now != Place::File) {
        ::unlink(temporary.c_str());
        // A link that came meanwhile is written through at the next try.
        return now == Place::LinkToFile ? TapeWrite::InUse
               : now == Place::Other    ? TapeWrite::NotAFile
                                        : TapeWrite::Failed;
    }
    if (::rename(temporary.c_str(), path_.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return error == EISDIR  ? TapeWrite::NotAFile
               : error == EBUSY ? TapeWrite::InUse
                                : TapeWrite::Failed;
    }
    SyncFolder(folder_);
    return TapeWrite::Done;
}

TapeWrite QtTapeFile::Append(std::string_view bytes) {
    if (folder_.empty() || !MakeFolder(folder_)) return TapeWrite::Failed;
    const Found found = Look(path_);
    if (found.place == Place::Other) return TapeWrite::NotAFile;
    if (found.place == Place::Unknown) return TapeWrite::Failed;
    constexpr int kFlags = O_WRONLY | O_APPEND;
    Descriptor fd;
    struct stat before = {};
    bool made = false;
    TapeWrite opened = TapeWrite::Failed;
    if (found.place == Place::Nothing) {
        opened = OpenRegular(path_, kFlags | O_CREAT | O_EXCL | O_NOFOLLOW, fd, before);
        made = fd.Valid();
    }
    // Another copy may have made it meanwhile.
    if (!fd.Valid() && (found.place != Place::Nothing || errno == EEXIST)) {
        opened = OpenRegular(path_, kFlags, fd, before);
    }
    if (opened != TapeWrite::Done) return opened;
    if (WriteAll(fd.Get(), bytes) && ::fdatasync(fd.Get()) == 0) {
        if (made) SyncFolder(folder_);
        return TapeWrite::Done;
    }
    // What a full disk let through goes again, so the tape ends where it
    // ended, not in a cut row.
    if (made) {
        ::unlink(path_.c_str());
    } else {
        ::ftruncate(fd.Get(), before.st_size);
    }
    return TapeWrite::Failed;
}

TapeWrite QtTapeFile::Create(std::string_view name, std::string_view bytes) {
    const std::string path = At(name);
    if (path.empty() || !MakeFolder(folder_)) return TapeWrite::Failed;
    if (!WriteNew(path, bytes, nullptr)) return TapeWrite::Failed;
    SyncFolder(folder_);
    return TapeWrite::Done;
}

bool QtTapeFile::Remove(std::string_view name) {
    const std::string path = At(name);
    struct stat info = {};
    if (path.empty() || name == kTapeFileName || ::lstat(path.c_str(), &info) != 0 ||
        !S_ISREG(info.st_mode) || ::unlink(path.c_str()) != 0) {
        return false;
    }
    SyncFolder(folder_);
    return true;
}

bool QtTapeFile::TakeBack(std::string_view name) {
    const std::string path = At(name);
    struct stat info = {};
    if (path.empty() || !name.starts_with(kTapeTemporaryPrefix) ||
        ::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    switch (Look(path_).place) {
        case Place::Other:
        case Place::Unknown:
            return false;
        case Place::LinkToFile: {
            // The link stays; the file it leads to takes the bytes.
            const TapeFileContents taken = Read(name);
            if (taken.state != TapeFileState::Read ||
                WriteInPlace(path_, taken.bytes) != TapeWrite::Done) {
                return false;
            }
            ::unlink(path.c_str());
            break;
        }
        case Place::Nothing:
        case Place::File:
            if (::rename(path.c_str(), path_.c_str()) != 0) return false;
            break;
    }
    SyncFolder(folder_);
    return true;
}

std::string QtTapeFile::SetAside() {
    if (folder_.empty()) return {};
    const Place place = Look(path_).place;
    if (place != Place::File && place != Place::LinkToFile) return {};
    const std::int64_t now = Now();
    for (int attempt = 1; attempt < 100; ++attempt) {
        const std::string aside = At(DamagedTapeName(now, attempt));
        if (MoveWithoutReplacing(path_, aside)) {
            SyncFolder(folder_);
            return aside;
        }
        if (errno != EEXIST) return {};
    }
    return {};
}

bool QtTapeFile::Lock(int waitMs) {
    if (!lock_ || lock_->isLocked() || !MakeFolder(folder_)) return false;
    // A lock file found is read to see whether its program still runs, and
    // that read would wait for ever on a FIFO in its place.
    struct stat info = {};
    const std::string lockPath = path_ + ".lock";
    if (::lstat(lockPath.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return false;
    // A negative wait would be one without end.
    return lock_->tryLock(std::max(waitMs, 0));
}

void QtTapeFile::Unlock() {
    if (lock_) lock_->unlock();
}

bool QtTapeFile::Save(std::string_view path, std::string_view bytes) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return false;
    const Place place = Look(std::string(path)).place;
    if (place == Place::Other || place == Place::Unknown) return false;
    // QSaveFile writes a temporary beside the file (beside the file a link
    // leads to) and renames it over the file only once all is on the disk.
    QSaveFile file(QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size()))));
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto size = static_cast<qint64>(bytes.size());
    // Not committed, the temporary goes and the old file stays.
    if (file.write(bytes.data(), size) != size) return false;
    return file.commit();
}

std::int64_t QtTapeFile::Now() const {
    return QDateTime::currentSecsSinceEpoch();
}

}  // namespace tempovex
