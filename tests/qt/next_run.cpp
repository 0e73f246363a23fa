/*
 * Starts a small reader program with the four arguments, waits up to 30 seconds for it and returns
 * what it printed, unchanged.
 */
#include "qt/next_run.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace trumbello::testing_support {

std::string ReadInNextRun(const QString& path, const QString& application, const QString& section,
                          const QString& key) {
    QProcess reader;
    reader.start(TRUMBELLO_READ_SETTING, {path, application, section, key});
    // A failed expectation is recorded but does not end the function, so the caller still gets a
    // string, perhaps an empty one.
    EXPECT_TRUE(reader.waitForFinished(30000)) << reader.errorString().toStdString();
    EXPECT_EQ(reader.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    return reader.readAllStandardOutput().toStdString();
}

}  // namespace trumbello::testing_support
