/*
 * Checks that BoundedFile::Read returns a regular file whole when it fits the limit, and otherwise
 * separates two outcomes. Nothing at the path gives found false and no error; something there that
 * cannot be used gives found true, no bytes and an error with the path and the reason. Each test
 * builds what it needs in its own emptied folder.
 */
#include "platform/files/BoundedFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class BoundedFileTest : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(QUILLMAR_TEST_TMP) / "bounded" /
                 testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    std::string path(const char* name) const { return (folder / name).string(); }

    fs::path folder;
};

}  // namespace

TEST_F(BoundedFileTest, AFileWithinTheLimitIsReadWhole) {
    // The size equals the limit passed below, so this pins the limit as inclusive; 1025 bytes
    // against 1024 are refused further down.
    std::string text(1000, 'x');
    // A NUL in the middle shows up any handling as a C string, which would stop after 500 bytes.
    text[500] = '\0';
    std::ofstream(path("a.txt"), std::ios::binary) << text;
    const BoundedFile::Result read = BoundedFile::Read(path("a.txt"), 1000);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.bytes, text);
    // Through a link to it as well.
    fs::create_symlink(folder / "a.txt", folder / "link");
    EXPECT_EQ(BoundedFile::Read(path("link"), 1000).bytes, text);
}

TEST_F(BoundedFileTest, NothingAtThePathIsNoError) {
    // A missing file, missing parent folders and an empty path all count as nothing there.
    for (const std::string& missing : {path("missing"), path("no/such/folder/file"), std::string()}) {
        const BoundedFile::Result read = BoundedFile::Read(missing);
        EXPECT_FALSE(read.found) << missing;
        EXPECT_TRUE(read.error.empty()) << read.error;
    }
}

// A FIFO would block the open, /dev/zero would be read for ever, a folder reads as nothing: each
// is refused at once with its reason, and so is a file over the limit or a link loop.
TEST_F(BoundedFileTest, WhatIsNoSmallRegularFileIsRefusedWithItsReason) {
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    // The device is reached through a link, so the check must look at what the link leads to.
    fs::create_symlink("/dev/zero", folder / "zero");
    fs::create_directories(folder / "dir");
    std::ofstream(path("big"), std::ios::binary) << std::string(1025, 'b');
    // A link may be made before its target exists, which lets the two point at each other.
    fs::create_symlink(folder / "loop2", folder / "loop1");
    fs::create_symlink(folder / "loop1", folder / "loop2");
    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {{"fifo", "not a regular file"},
                          {"zero", "not a regular file"},
                          {"dir", "a folder"},
                          {"big", "larger than 1 KiB"},
                          {"loop1", "symbolic link loop"}};
    for (const Case& c : cases) {
        const BoundedFile::Result read = BoundedFile::Read(path(c.name), 1024);
        // Something is at each path, even for the link loop, so these must not look like a missing
        // file.
        EXPECT_TRUE(read.found) << c.name;
        EXPECT_FALSE(read.ok()) << c.name;
        EXPECT_TRUE(read.bytes.empty()) << c.name;
        EXPECT_NE(read.error.find(path(c.name)), std::string::npos) << read.error;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
    }
}

TEST_F(BoundedFileTest, SizesReadAsAMessageShowsThem) {
    // Whole multiples of 1024 get the larger unit; 1000 is not one and stays in bytes.
    EXPECT_EQ(BoundedFile::SizeText(1024 * 1024), "1 MiB");
    EXPECT_EQ(BoundedFile::SizeText(256 * 1024), "256 KiB");
    EXPECT_EQ(BoundedFile::SizeText(1000), "1000 bytes");
}
