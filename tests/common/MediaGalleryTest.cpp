/*
 * Checks how saved pictures are named and which folder they go to. A time becomes a count of
 * 100-nanosecond ticks since 1601, the tick becomes the file name, and a name already taken moves
 * on to the next tick. The folder is the configured album when one is set, otherwise it comes from
 * the XDG pictures settings or from HOME. The folder test changes environment variables of the
 * whole process, so its steps depend on their order.
 */
#include "common/MediaGallery.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "ShellCommonFixture.h"
#include "platform/texture/PngCodec.h"

namespace {

using MediaGalleryTest = ShellCommonFixture;
using namespace std::chrono;

TEST_F(MediaGalleryTest, FileNamesCountHundredNanosecondsSince1601) {
    struct Case {
        sys_time<nanoseconds> time;
        const char* name;
    };
    // The first name is the distance between the two epochs, 11644473600 seconds times 10000000
    // ticks. Part ticks are cut off, so 199 ns adds 1, while 3 microseconds add 30.
    const Case cases[] = {
        {sys_days{year{1970} / 1 / 1}, "116444736000000000.png"},
        {sys_days{year{1970} / 1 / 1} + nanoseconds(199), "116444736000000001.png"},
        {sys_days{year{2001} / 1 / 1}, "126227808000000000.png"},
        {sys_days{year{2024} / 3 / 15} + hours(12) + microseconds(3), "133549776000000030.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(MediaGallery::FileName(MediaGallery::Ticks(c.time)), c.name);
    EXPECT_GT(MediaGallery::TicksNow(), 133000000000000000ull);
}

TEST_F(MediaGalleryTest, TwoSavesInOneTickGetTwoNamesAndNeitherIsOverwritten) {
    Config::GALLERY_DIR = (root / "album").string();
    const std::vector<std::uint8_t> first = {1, 2, 3};
    const std::vector<std::uint8_t> second = {4, 5};
    const std::uint64_t tick = 133549488000000030ull;
    const std::string a = MediaGallery::Save(first, tick);
    const std::string b = MediaGallery::Save(second, tick);
    EXPECT_EQ(a, (root / "album" / "133549488000000030.png").string()) << "the album is made when missing";
    EXPECT_EQ(b, (root / "album" / "133549488000000031.png").string());
    std::ifstream in(a, std::ios::binary);
    EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}), first);
    // Ticks ending in 30 and 31 are both on disk by now, so the search has to step twice.
    EXPECT_EQ(MediaGallery::FreePath(Config::GALLERY_DIR, tick),
              (root / "album" / "133549488000000032.png").string());
}

TEST_F(MediaGalleryTest, TheAlbumIsTheSettingElseTheApplicationsFolderInThePictures) {
    Config::GALLERY_DIR = "/some/where";
    EXPECT_EQ(MediaGallery::Folder(), "/some/where");
    Config::GALLERY_DIR = "";
    setenv("XDG_PICTURES_DIR", (root / "pics").c_str(), 1);
    EXPECT_EQ(MediaGallery::Folder(), (root / "pics" / "Quillmar").string());
    // Has to go before the HOME checks, because the variable would still decide the folder.
    unsetenv("XDG_PICTURES_DIR");
    const char* home = std::getenv("HOME");
    // Copied into a string because the setenv below may invalidate the pointer that getenv
    // returned.
    const std::string savedHome = home ? home : "";
    const std::string savedConfig = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    setenv("HOME", (root / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    EXPECT_EQ(MediaGallery::Folder(), (root / "home" / "Pictures" / "Quillmar").string());
    std::filesystem::create_directories(root / "config");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // Folder() reads it.
    std::ofstream(root / "config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(MediaGallery::Folder(), (root / "home" / "Bilder" / "Quillmar").string());
    setenv("HOME", savedHome.c_str(), 1);
    if (savedConfig.empty())
        unsetenv("XDG_CONFIG_HOME");
    else
        setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
}

TEST_F(MediaGalleryTest, TheUserDirsFileNamesThePicturesFolder) {
    struct Case {
        const char* text;
        const char* folder;
    };
    // $HOME is replaced by the second argument, and spaces around the line are accepted. A
    // relative path counts as no answer, just like a missing key or an empty file.
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/u/Pictures"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR=\"/data/pics\"  \n", "/data/pics"},
        {"XDG_PICTURES_DIR=\"$HOME\"\n", "/home/u"},
        {"XDG_PICTURES_DIR=\"relative\"\n", ""},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MediaGallery::PicturesFromUserDirs(c.text, "/home/u"), c.folder) << c.text;
}

}  // namespace
