#include "platform/qt/QtProgramFilter.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileSystemModel>
#include <QStandardItemModel>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace tarvik {
namespace {

namespace fs = std::filesystem;

// A folder with a program, a script one may run, a text file, a program one may not run and a
// subfolder, listed in a model as the file dialog lists them (one row per entry, its path in the
// path role).
struct QtProgramFilterTest : ::testing::Test {
    test::TempFolder temp;
    QStandardItemModel model;
    QtProgramFilter filter;

    QtProgramFilterTest()
    {
        Write("launcher", fs::perms::owner_all);
        Write("start.sh", fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec);
        Write("notes.txt", fs::perms::owner_read | fs::perms::owner_write);
        Write("locked", fs::perms::owner_read | fs::perms::group_exec | fs::perms::others_exec);
        fs::create_directory(temp.Path() / "bin");
        for (const char* name : {"launcher", "start.sh", "notes.txt", "locked", "bin"}) {
            auto* item = new QStandardItem(QString::fromUtf8(name));
            item->setData(QFile::decodeName((temp.Path() / name).c_str()), QFileSystemModel::FilePathRole);
            model.appendRow(item);
        }
        filter.setSourceModel(&model);
    }

    void Write(const char* name, fs::perms perms)
    {
        std::ofstream(temp.Path() / name) << "#!/bin/sh\n";
        fs::permissions(temp.Path() / name, perms);
    }

    std::set<std::string> Shown() const
    {
        std::set<std::string> names;
        for (int row = 0; row < filter.rowCount(); ++row)
            names.insert(filter.index(row, 0).data().toString().toStdString());
        return names;
    }
};

TEST_F(QtProgramFilterTest, ProgramsShowOnlyFilesTheUserMayRunAndFolders)
{
    filter.SetProgramsOnly(true);
    if (::geteuid() == 0) {
        // Root may run any file with an execute bit for anyone.
        EXPECT_EQ(Shown(), (std::set<std::string>{"bin", "launcher", "locked", "start.sh"}));
    } else {
        EXPECT_EQ(Shown(), (std::set<std::string>{"bin", "launcher", "start.sh"}));
    }
}

TEST_F(QtProgramFilterTest, AllFilesShowEverything)
{
    filter.SetProgramsOnly(true);
    filter.SetProgramsOnly(false);
    EXPECT_EQ(Shown(), (std::set<std::string>{"bin", "launcher", "locked", "notes.txt", "start.sh"}));
}

} // namespace
} // namespace tarvik
