#include "DataFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A build folder or an install tree: the executable's folder bin/, and data/ beside it or the
// installed share/veloran/data, each there or not.
TEST(FindDataFolder, PrefersBesideTheExecutableThenTheInstalledFolder)
{
    struct Case {
        bool beside;
        bool installed;
        const char *expected;  // relative to the tree
    };
    const Case cases[] = {
        {true, true, "bin/data/"},
        {true, false, "bin/data/"},
        {false, true, "share/veloran/data/"},
        // Neither: the loader's messages then name the first place it looked.
        {false, false, "bin/data/"},
    };
    for (const Case &c : cases) {
        QTemporaryDir tree;
        ASSERT_TRUE(tree.isValid());
        const QDir root(tree.path());
        root.mkpath(QStringLiteral("bin"));
        if (c.beside)
            root.mkpath(QStringLiteral("bin/data"));
        if (c.installed)
            root.mkpath(QStringLiteral("share/veloran/data"));
        const std::string folder = FindDataFolder(root.filePath(QStringLiteral("bin")).toStdString());
        EXPECT_EQ(folder, root.path().toStdString() + "/" + c.expected)
            << "beside " << c.beside << ", installed " << c.installed;
        EXPECT_EQ(DataFolderExists(folder), c.beside || c.installed);
    }
}

TEST(FindDataFolder, AFileNamedDataIsNoFolder)
{
    QTemporaryDir tree;
    const QDir root(tree.path());
    root.mkpath(QStringLiteral("bin"));
    root.mkpath(QStringLiteral("share/veloran/data"));
    QFile file(root.filePath(QStringLiteral("bin/data")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(FindDataFolder(root.filePath(QStringLiteral("bin")).toStdString()),
              root.path().toStdString() + "/share/veloran/data/");
}

} // namespace
