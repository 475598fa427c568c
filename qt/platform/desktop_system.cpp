/*
 * Carries out system requests through Qt: registry reads, file checks, starting programs and
 * opening links. The registry is one in memory, filled with the command of an installed system
 * information program when a key is opened while no other is open. Such a command is quoted here
 * and split again by StartProgram.
 */
#include "qt/platform/desktop_system.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "core/platform/sys_info.h"

namespace tempovex {

std::string InstalledSysInfoCommand() {
    // The table's order is the order of preference: the first program found wins, and an empty
    // string means none was.
    for (const SysInfoCandidate& candidate : kSysInfoPrograms) {
        const QString path = QStandardPaths::findExecutable(QString::fromUtf8(candidate.program));
        if (path.isEmpty()) continue;
        // Quoted, so that a folder with a blank in its name stays one word
        // when the command line is split again.
        QString command = QLatin1Char('"') + path + QLatin1Char('"');
        const QString arguments = QString::fromUtf8(candidate.arguments);
        if (!arguments.isEmpty()) command += QLatin1Char(' ') + arguments;
        return command.toStdString();
    }
    return {};
}

long DesktopSystem::OpenKey(RegistryRoot KeyRoot, const std::string& KeyName,
                            std::uint32_t /*options*/, std::uint32_t access, RegistryKey& key) {
    // Refilled only while no key is open, because replacing the registry would drop the keys
    // callers still hold. After the last CloseKey the next opening searches again, and so notices
    // a program installed meanwhile.
    if (registry_.OpenCount() == 0) {
        registry_ = MemoryRegistry();
        const std::string command = InstalledSysInfoCommand();
        if (!command.empty()) {
            // Read only, as the registry of an ordinary user on Windows.
            registry_.AddKey(kHkeyLocalMachine, kSysInfoPathKey, kKeyRead);
            registry_.SetText(kHkeyLocalMachine, kSysInfoPathKey, kSysInfoPathValue, command);
        }
    }
    return registry_.OpenKey(KeyRoot, KeyName, access, key);
}

long DesktopSystem::QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                               std::span<unsigned char> data, std::uint32_t& size) {
    return registry_.QueryValue(key, valueName, type, data, size);
}

long DesktopSystem::CloseKey(RegistryKey key) {
    return registry_.CloseKey(key);
}

bool DesktopSystem::OrdinaryFileExists(const std::string& path) {
    const QFileInfo file(QString::fromStdString(path));
    // isFile follows symbolic links, so a link to a file counts, while a folder does not.
    return file.isFile() && !file.isHidden();
}

bool DesktopSystem::StartProgram(const std::string& commandLine) {
    // Splitting takes the quotes off: "/opt/my tools/info" -a gives the program /opt/my tools/info
    // and the one argument -a. No shell is involved.
    QStringList words = QProcess::splitCommand(QString::fromStdString(commandLine));
    if (words.isEmpty()) return false;
    const QString program = words.takeFirst();
    return QProcess::startDetached(program, words);
}

void DesktopSystem::OpenLink(const std::string& link, std::uintptr_t /*owner*/) {
    // StrictMode makes a malformed link an invalid URL instead of having Qt mend it.
    QDesktopServices::openUrl(QUrl(QString::fromStdString(link), QUrl::StrictMode));
}

}  // namespace tempovex
