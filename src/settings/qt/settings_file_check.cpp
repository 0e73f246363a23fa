/*
 * Decides whether the settings file can be used and, if not, moves it out of the way.
 * SetDamagedSettingsAside passes the file to Problem, which checks access and size and hands the
 * bytes to Fault for the content. Each of them answers with a reason, and an empty reason means no
 * objection. The first reason found goes into the user's notice, and the file is renamed to the
 * first free name from BadCopyName.
 */
#include "settings/qt/settings_file_check.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace trumbello {
namespace {

constexpr int kMostBadCopies = 100;

// The test needs the unsigned value: where char is signed, the bytes of a UTF-8 letter such as
// 0xC3 are negative and would count as below 0x20.
bool IsControlByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value < 0x20 && byte != '\t' && byte != '\r' && byte != '\n';
}

// Trimming also removes the '\r' that splitting at '\n' leaves on CRLF files. A line cut to
// "[Stat" or "NilBi" fails, while "NilBids=" passes.
bool IsSettingsLine(const QString& line) {
    const QString text = line.trimmed();
    return text.isEmpty() || text.startsWith(';') || text.startsWith('#') ||
           (text.startsWith('[') && text.endsWith(']')) || text.contains('=');
}

// Why the file's bytes are no settings file; empty when they are one.
QString Fault(const QByteArray& bytes) {
    if (bytes.isEmpty()) return QStringLiteral("it is empty");
    if (std::any_of(bytes.begin(), bytes.end(), IsControlByte))
        return QStringLiteral("it holds binary data");
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The conversion to QString runs the decoder, so hasError has an answer only after this line.
    const QString text = decoder(bytes);
    if (decoder.hasError()) return QStringLiteral("it is not text");
    const QStringList lines = text.split('\n');
    if (!std::all_of(lines.begin(), lines.end(), IsSettingsLine))
        return QStringLiteral("it is cut off or damaged");
    return {};
}

// Why the file cannot be used; empty when it can.
QString Problem(QFile& file) {
    if (!file.open(QIODevice::ReadOnly)) return "it cannot be opened: " + file.errorString();
    if (file.size() > kMaxSettingsFileBytes) {
        return QString("it is larger than %1 bytes").arg(kMaxSettingsFileBytes);
    }
    // The read has its own bound, so a file that grows after the size check is still not read
    // whole.
    return Fault(file.read(kMaxSettingsFileBytes + 1));
}

}  // namespace

QString BadCopyName(const QString& path) {
    for (int copy = 1; copy <= kMostBadCopies; ++copy) {
        // The first copy has no number: "x.ini.bad", then "x.ini.bad-2" up to "x.ini.bad-100".
        const QString name = path + ".bad" + (copy == 1 ? QString() : QString("-%1").arg(copy));
        if (!QFileInfo::exists(name)) return name;
    }
    return {};
}

DamagedSettings SetDamagedSettingsAside(const QString& path) {
    QFile file(path);
    if (!file.exists()) return {};
    const QString problem = Problem(file);
    // Closed before the rename below, since Windows can refuse to rename an open file.
    file.close();
    if (problem.isEmpty()) return {};
    const QString opening =
        QCoreApplication::translate("SettingsFile",
                                    "The settings file %1 could not be read (%2), so the default "
                                    "settings are used.")
            .arg(path, problem);
    const QString copy = BadCopyName(path);
    // QFile::rename does not overwrite an existing file. When it fails, or no name is free, the
    // file stays in place and KeepOff is set.
    if (!copy.isEmpty() && QFile::rename(path, copy)) {
        return {
            opening + QLatin1Char(' ') +
                QCoreApplication::translate("SettingsFile", "The file was kept as %1.").arg(copy),
            false};
    }
    return {opening + QLatin1Char(' ') +
                QCoreApplication::translate("SettingsFile",
                                            "It could not be moved aside, so no setting is "
                                            "saved until it is mended or removed."),
            true};
}

}  // namespace trumbello
