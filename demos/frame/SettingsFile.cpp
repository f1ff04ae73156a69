#include "SettingsFile.h"

#include "core/FileChecks.h"
#include "core/FileError.h"
#include "core/FileWriting.h"

#include <QFile>
#include <QFileInfo>

namespace demos {

namespace {

// The longest record a program with a text field can hold: its fixed fields and a text of
// up to 65535 characters.
constexpr qint64 LongestVariableRecord = 64 + 65535;

} // namespace

void writeSettingsFile(const QString &path, const DemoDescription &demo, const QByteArray &record)
{
    QByteArray bytes = record;
    if (demo.settingsAccess == SettingsAccess::Random && demo.recordLength > 0)
        bytes.resize(demo.recordLength, '\0');

    const QString target = platform::fileToWrite(path);
    // a file at least as long as the record keeps its tail, and being rewritten in place it
    // needs no new room; anything else is replaced whole, so a failure cannot cost it
    if (QFileInfo(target).size() < bytes.size()) {
        platform::replaceFile(path, {{&bytes, 1}});
        return;
    }
    QFile file(target);
    // read-write opens without truncating
    if (!file.open(QIODevice::ReadWrite))
        throw platform::FileError(path, file.errorString());
    const QString failure = platform::writeAndClose(file, {{&bytes, 1}});
    if (!failure.isEmpty())
        throw platform::FileError(path, failure);
}

QByteArray readSettingsFile(const QString &path, const DemoDescription &demo)
{
    QFile file;
    platform::openRegularFile(file, path);
    const qint64 length = demo.recordLength > 0 ? demo.recordLength : LongestVariableRecord;
    QByteArray bytes(length, '\0');
    const qint64 got = file.read(bytes.data(), length);
    if (got < 0)
        throw platform::FileError(path, file.errorString());
    bytes.truncate(got);
    return bytes;
}

} // namespace demos
