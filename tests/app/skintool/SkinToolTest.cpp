/*
 * Runs the skintool program as a real child process and checks its exit code, its two output
 * streams and the files it leaves. Tests write their input into a scratch folder of their own,
 * start the tool through the fixture and compare the written PNG with what the engine classes
 * compose in the test process. The exit codes form a contract: 0 for success, 1 for a problem with
 * a file, 2 for a command line that makes no sense. Refusals are checked from both sides, the
 * message on stderr and the untouched state on disk. Pictures come from a seeded generator, so an
 * expected result can be rebuilt at will.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/CreateSkinPicLogic.h"
#include "engine/LegacySkinLayout.h"
#include "engine/SkinLayout.h"
#include "engine/SkinSizeConversion.h"
#include "engine/SkinToolsForScenes.h"
#include "platform/texture/PngCodec.h"
#include "support/PngChunks.h"

// POSIX leaves it to the program to declare this variable; posix_spawn needs it to hand the test's
// own environment to the tool.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// What one run of the tool left behind. A status of -1 means that it could not be started or was
// ended by a signal, so it can never be mistaken for the exit codes 0, 1 and 2 that the tests
// expect.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
    long maxResidentKiB = 0;  // the tool's peak memory
};

// Reads bytes unchanged, so it serves for PNG files as well as for text. A file that cannot be
// opened gives an empty string, not an error.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Fills a texture with noise that depends on the seed alone: std::mt19937 gives the same sequence
// everywhere, so a second call with the same arguments yields an equal but separate texture.
std::shared_ptr<Texture2D> patterned(int w, int h, std::uint32_t seed,
                                     TextureFormat format = TextureFormat::RGBA32) {
    auto t = std::make_shared<Texture2D>(w, h, format);
    std::mt19937 random(seed);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // One draw makes one pixel, lowest byte first: 0x11223344 becomes red 0x44, green
            // 0x33, blue 0x22, alpha 0x11. Alpha is noise too, so partly transparent pixels are
            // covered as well.
            const std::uint32_t v = random();
            t->SetPixel32(x, y,
                          {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                           static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)});
        }
    }
    return t;
}

class SkinTool : public ::testing::Test {
protected:
    // Gives the running test an empty folder named after it. The folder is cleared before the test
    // and not after it, so the files of a failed run can still be looked at.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::path(QUILLMAR_TEST_TMP) / "skintool" / info->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }

    // Runs the tool with these arguments, no shell in between.
    Result run(const std::vector<std::string>& args) {
        // The same two files serve each run in a test; O_TRUNC empties them first, so no text of
        // an earlier run shows up in a later Result.
        const fs::path outFile = dir / "stdout.txt";
        const fs::path errFile = dir / "stderr.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // argv needs writable, null-terminated strings, so the arguments are copied. This vector
        // must not change once the pointers below are taken, since growing it could move the
        // strings they point into.
        std::vector<std::string> all{SKINTOOL_EXE};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        Result result;
        // posix_spawn returns 0 or an error number, not -1. On failure there is no child to wait
        // for and the Result keeps its status of -1.
        if (posix_spawn(&pid, SKINTOOL_EXE, &actions, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            rusage usage{};
            // wait4 is used because it also reports the resource usage of this one child; figures
            // for all children together would mix in earlier runs. Linux gives ru_maxrss in KiB.
            wait4(pid, &status, 0, &usage);
            result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            result.maxResidentKiB = usage.ru_maxrss;
        }
        posix_spawn_file_actions_destroy(&actions);
        // Read only after the child has ended, when everything it wrote is in the files.
        result.out = readAll(outFile);
        result.err = readAll(errFile);
        return result;
    }

    // Saves an input picture in the test's folder and returns its full path for the command line.
    // Save reports success as an empty string.
    std::string write(const std::string& name, const Texture2D& texture) {
        const std::string path = (dir / name).string();
        EXPECT_EQ(PngCodec::Save(texture, path), "");
        return path;
    }

    // Loads a picture the tool wrote; ownership of the decoded texture passes from the result to
    // the shared pointer.
    static std::shared_ptr<Texture2D> read(const std::string& path) {
        PngDecodeResult r = PngCodec::Load(path);
        EXPECT_TRUE(r.ok()) << path << ": " << r.error;
        return std::shared_ptr<Texture2D>(std::move(r.texture));
    }

    // Scratch folder of the running test, set and emptied in SetUp.
    fs::path dir;
};

}  // namespace

// The engine is the reference here: each command must give pixel for pixel what the matching
// engine class gives for the same skin.
TEST_F(SkinTool, EachCommandWritesWhatTheEngineComposes) {
    for (int size : {64, 128}) {
        const auto skin = patterned(size, size, static_cast<std::uint32_t>(size));
        const std::string in = write("skin" + std::to_string(size) + ".png", *skin);

        for (bool slim : {false, true}) {
            const std::string out = (dir / ("picture" + std::to_string(slim) + ".png")).string();
            std::vector<std::string> args{"picture", in, out};
            // The option comes last here, while flatten below gets it before the paths, so both
            // positions are exercised. The engine's flag has the opposite sense, hence the !slim
            // in the expected values.
            if (slim) args.push_back("--slim");
            const Result r = run(args);
            ASSERT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(read(out)->GetPixels32(),
                      CreateSkinPicLogic(!slim).getPicTexture2D(*skin)->GetPixels32());
        }
        for (bool slim : {false, true}) {
            const std::string out = (dir / ("flat" + std::to_string(slim) + ".png")).string();
            std::vector<std::string> args{"flatten", "--slim", in, out};
            // Without slim, element 1 is dropped, which leaves flatten, in, out.
            if (!slim) args.erase(args.begin() + 1);
            const Result r = run(args);
            ASSERT_EQ(r.status, 0) << r.err;
            // GetTexture2DForScenes is called for its effect on the texture it was given, so it
            // gets a fresh one with the same seed and the result is read from there.
            auto expected = patterned(size, size, static_cast<std::uint32_t>(size));
            SkinToolsForScenes(expected, !slim).GetTexture2DForScenes();
            EXPECT_EQ(read(out)->GetPixels32(), expected->GetPixels32()) << "slim=" << slim;
        }
    }
    // Upscaling takes both the square and the 64x32 layout. The second turn writes over the
    // big.png of the first, so an existing output that is not the input needs no --force.
    for (int height : {64, 32}) {
        const auto skin = patterned(64, height, 9);
        const std::string in = write("small.png", *skin);
        const std::string out = (dir / "big.png").string();
        const Result r = run({"upscale", in, out});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(read(out)->GetPixels32(), SkinSizeConversion::change64To128(*skin)->GetPixels32());
    }
}

// A 24-bit PNG has no alpha channel; info must say so, and flatten must still write a picture with
// one.
TEST_F(SkinTool, AnRgbSkinWithoutAlphaIsAccepted) {
    const auto rgb = patterned(64, 64, 2, TextureFormat::RGB24);
    const std::string in = write("rgb.png", *rgb);
    const Result info = run({"info", in});
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find("no alpha"), std::string::npos) << info.out;
    const std::string out = (dir / "flat.png").string();
    const Result flat = run({"flatten", in, out});
    ASSERT_EQ(flat.status, 0) << flat.err;
    EXPECT_EQ(read(out)->format(), TextureFormat::RGBA32);
}

TEST_F(SkinTool, InfoTellsWhetherTheSlimArmStripsAreEmpty) {
    auto skin = std::make_shared<Texture2D>(128, 128);
    const std::string emptyPath = write("slim.png", *skin);
    // Strip positions count in the 64-pixel layout, so they are doubled for this 128-pixel skin.
    // Position (10, 20) would cover x 20 to 21 and y 40 to 41; the pixel set is the one at (21,
    // 40), which a check of only the first pixel in each block would miss.
    const glm::ivec2 strip = SkinLayout::SlimArmStripPixels().front();
    skin->SetPixel32(strip.x * 2 + 1, strip.y * 2, {1, 1, 1, 255});
    const std::string usedPath = write("classic.png", *skin);

    const Result empty = run({"info", emptyPath});
    ASSERT_EQ(empty.status, 0) << empty.err;
    EXPECT_NE(empty.out.find("size: 128x128"), std::string::npos) << empty.out;
    EXPECT_NE(empty.out.find("slim arm strips: empty"), std::string::npos) << empty.out;
    const Result used = run({"info", usedPath});
    ASSERT_EQ(used.status, 0) << used.err;
    EXPECT_NE(used.out.find("slim arm strips: used, 1 visible pixels"), std::string::npos) << used.out;
}

TEST_F(SkinTool, BadInputFailsWithAClearMessageAndWritesNothing) {
    const std::string missing = (dir / "missing.png").string();
    const std::string text = (dir / "notes.png").string();
    // The name ends in .png but the content is text, so the refusal must come from the content.
    std::ofstream(text) << "this is no image";
    const std::string tiny = write("tiny.png", *patterned(32, 32, 1));
    // A valid skin for picture and flatten, but already at the size that upscale produces.
    const std::string wide = write("wide.png", *patterned(128, 128, 1));
    const std::string out = (dir / "out.png").string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The last case has a valid input and a folder path that does not exist, so there it is the
    // writing that fails.
    const Case cases[] = {
        {{"upscale", missing, out}, "no such file"},
        {{"picture", missing, out}, "no such file"},
        {{"info", missing}, "no such file"},
        {{"upscale", text, out}, "not a readable PNG"},
        {{"flatten", text, out}, "not a readable PNG"},
        {{"info", text}, "not a readable PNG"},
        {{"picture", tiny, out}, "a skin is 64x64 or 128x128"},
        {{"flatten", tiny, out}, "a skin is 64x64 or 128x128"},
        {{"info", tiny}, "a skin is 64x64 or 128x128"},
        {{"upscale", wide, out}, "only a 64-pixel skin"},
        {{"upscale", dir.string(), out}, "not a file"},
        {{"picture", wide, (dir / "no" / "such" / "folder.png").string()}, "cannot write"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 1) << c.args[0] << " " << c.args[1];
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(out)) << c.args[0];
    }
}

TEST_F(SkinTool, NonsenseCommandLinesShowTheUsage) {
    const std::string in = write("in.png", *patterned(64, 64, 1));
    // In order: no command, an unknown command, a missing output, a missing input, one path too
    // many, then options that the command does not take. The last row shows that --force means
    // nothing to info, which writes no file.
    const std::vector<std::string> cases[] = {{},
                                              {"paint", in},
                                              {"upscale", in},
                                              {"info"},
                                              {"info", in, in},
                                              {"upscale", in, "out.png", "--slim"},
                                              {"picture", in, "out.png", "--fast"},
                                              {"info", in, "--force"}};
    for (const auto& args : cases) {
        const Result r = run(args);
        // The guard is for the first case, whose list is empty and has no args[0] to print.
        EXPECT_EQ(r.status, 2) << (args.empty() ? "" : args[0]);
        EXPECT_NE(r.err.find("usage:"), std::string::npos) << r.err;
    }
    // Help that was asked for is a success and goes to stdout, unlike the usage text after a
    // mistake, which goes to stderr.
    const Result help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("skintool upscale IN OUT"), std::string::npos);
}

TEST_F(SkinTool, TheInputIsNeverReplacedUnlessForced) {
    const auto skin = patterned(64, 64, 5);
    const std::string in = write("in.png", *skin);
    const std::string before = readAll(in);
    fs::create_directories(dir / "sub");
    // Leads to the input by a detour, so comparing the two path strings would not reveal that they
    // are one file. The folder sub must exist for the path to resolve.
    const std::string sameByAnotherName = (dir / "sub" / ".." / "in.png").string();
    for (const std::string& out : {in, sameByAnotherName}) {
        for (const char* command : {"upscale", "picture", "flatten"}) {
            const Result r = run({command, in, out});
            EXPECT_EQ(r.status, 1) << command << " " << out;
            EXPECT_NE(r.err.find("--force"), std::string::npos) << r.err;
            EXPECT_EQ(readAll(in), before) << command;
        }
    }
    // With --force the skin is replaced in place, and its width of 128 shows that it was read
    // before it was overwritten.
    const Result forced = run({"upscale", in, in, "--force"});
    ASSERT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(read(in)->width(), 128);
}

// Only a 64x32 skin is converted; one that is already 64x64 is refused and no output appears.
TEST_F(SkinTool, LegacyBringsAnOldSkinToTheNewLayoutAndRefusesOthers) {
    const auto old = patterned(64, 32, 5);
    const std::string in = write("old.png", *old);
    const std::string out = (dir / "new.png").string();
    const Result r = run({"legacy", in, out});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("(64x64)"), std::string::npos) << r.out;
    EXPECT_EQ(read(out)->GetPixels32(), LegacySkinLayout::toModernLayout(*old)->GetPixels32());

    const std::string modern = write("modern.png", *patterned(64, 64, 5));
    const std::string refusedOut = (dir / "refused.png").string();
    const Result refused = run({"legacy", modern, refusedOut});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("only a 64x32 skin"), std::string::npos) << refused.err;
    EXPECT_FALSE(fs::exists(refusedOut));
}

namespace {

// A small PNG whose header claims width x height (checksum fixed), the data that of a 64 x 64 skin.
std::string claimingSize(std::uint32_t width, std::uint32_t height) {
    // The checksum has to match the altered header, or a decoder could turn the file away as
    // damaged before its size is looked at.
    const auto png = PngChunks::WithClaimedSize(PngCodec::Encode(Texture2D(64, 64)).bytes, width, height);
    return std::string(png.begin(), png.end());
}

// lstat does not follow links, so a link to a FIFO does not count as one. Nothing is opened
// either, which could block on a FIFO.
bool isFifo(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
}

}  // namespace

// A file that claims 8192 x 8192 is refused from its header: the tool never holds the 256 MiB of
// pixels it claims (its peak memory stays far below), and says what a skin is.
TEST_F(SkinTool, AHugeHeaderIsRefusedBeforeItsPixelsAreAllocated) {
    const std::string huge = (dir / "huge.png").string();
    std::ofstream(huge, std::ios::binary) << claimingSize(8192, 8192);
    const std::string out = (dir / "out.png").string();
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"info", huge}, {"upscale", huge, out}, {"picture", huge, out}, {"flatten", huge, out}}) {
        const Result r = run(args);
        EXPECT_EQ(r.status, 1) << args[0];
        // The claimed size in the message shows that the header was read and was the reason for
        // the refusal.
        EXPECT_NE(r.err.find("8192x8192"), std::string::npos) << r.err;
        // The limit is 128 MiB, half of what the claimed pixels would take at four bytes each.
        EXPECT_LT(r.maxResidentKiB, 128 * 1024) << args[0] << " held the claimed pixels";
        EXPECT_FALSE(fs::exists(out));
    }
}

// The atomic writer renames over the output: whatever is there that is no regular file (a FIFO,
// a folder, a device, a link to one of them or to nothing) is refused and left exactly as it was.
TEST_F(SkinTool, AnOutputThatIsNoRegularFileIsRefusedAndLeftAlone) {
    const std::string in = write("in.png", *patterned(64, 64, 3));
    ASSERT_EQ(::mkfifo((dir / "fifo.png").c_str(), 0600), 0);
    fs::create_directories(dir / "adir.png");
    fs::create_symlink(dir / "fifo.png", dir / "to-fifo.png");
    fs::create_symlink(dir / "nothing.png", dir / "dangling.png");
    // Each link names the other, so following them never ends. A link may be made before its
    // target exists.
    fs::create_symlink(dir / "loop-b.png", dir / "loop-a.png");
    fs::create_symlink(dir / "loop-a.png", dir / "loop-b.png");
    struct Case {
        const char* name;
        const char* reason;
    };
    std::vector<Case> cases = {{"fifo.png", "a FIFO, not a regular file"},
                               {"adir.png", "a folder, not a regular file"},
                               {"to-fifo.png", "a symbolic link to a FIFO"},
                               {"dangling.png", "a symbolic link to nothing"},
                               {"loop-a.png", "symbolic link loop"}};
    // A device node like /dev/null, made here (root only) so the real one is never at stake.
    const bool device = ::mknod((dir / "null.png").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    // Without the rights for mknod this case is left out and the others still run.
    if (device) cases.push_back({"null.png", "a device, not a regular file"});
    for (const Case& c : cases) {
        const std::string out = (dir / c.name).string();
        const Result r = run({"upscale", in, out});
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_NE(r.err.find("cannot write " + out + ": "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        // Looks for a second "cannot write" starting one character after the first; finding none
        // means that the failure is told once.
        EXPECT_EQ(r.err.find("cannot write", r.err.find("cannot write") + 1), std::string::npos)
            << "said once: " << r.err;
    }
    EXPECT_TRUE(isFifo(dir / "fifo.png"));
    EXPECT_TRUE(fs::is_directory(dir / "adir.png"));
    EXPECT_TRUE(fs::is_empty(dir / "adir.png"));
    EXPECT_TRUE(fs::is_symlink(dir / "to-fifo.png"));
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.png"));
    // Writing through the dangling link would have created this file.
    EXPECT_FALSE(fs::exists(dir / "nothing.png"));
    if (device) {
        EXPECT_TRUE(fs::is_character_file(dir / "null.png"));
    }
}

TEST_F(SkinTool, ALinkToAFileIsWrittenAtTheFileAndAUsersTmpFileStays) {
    const auto skin = patterned(64, 64, 4);
    const std::string in = write("in.png", *skin);
    fs::create_directories(dir / "real");
    std::ofstream(dir / "real" / "target.png") << "old";
    fs::create_symlink(dir / "real" / "target.png", dir / "link.png");
    // These names are the obvious choice for a temporary file next to the link or its target, so
    // the tool must not use or remove what is already there.
    std::ofstream(dir / "link.png.tmp") << "the user's own";
    std::ofstream(dir / "real" / "target.png.tmp") << "also the user's own";

    const Result r = run({"upscale", in, (dir / "link.png").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("wrote " + (dir / "link.png").string()), std::string::npos) << r.out;
    EXPECT_TRUE(fs::is_symlink(dir / "link.png"));
    EXPECT_EQ(read((dir / "real" / "target.png").string())->GetPixels32(),
              SkinSizeConversion::change64To128(*skin)->GetPixels32());
    EXPECT_EQ(readAll(dir / "link.png.tmp"), "the user's own");
    EXPECT_EQ(readAll(dir / "real" / "target.png.tmp"), "also the user's own");
    // Just target.png and the user's target.png.tmp: no temporary file of the tool is left over.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "real"), fs::directory_iterator()), 2);
}

// Each problem is one line with its reason: a link loop is no "no such file", a missing folder is
// named, the write failure is not said twice.
TEST_F(SkinTool, EachProblemIsOneLineWithItsReason) {
    const std::string in = write("in.png", *patterned(64, 64, 6));
    fs::create_symlink(dir / "loop2.png", dir / "loop1.png");
    fs::create_symlink(dir / "loop1.png", dir / "loop2.png");
    const std::string missingFolder = (dir / "nonexistent").string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"info", (dir / "loop1.png").string()}, "too many levels of symbolic links (a symbolic link loop)"},
        {{"picture", in, missingFolder + "/x.png"},
         "cannot write " + missingFolder + "/x.png: the folder " + missingFolder + " does not exist"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 1) << c.args[0];
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("no such file"), std::string::npos) << r.err;
        // One newline in the whole of stderr means one line for the problem, with no second
        // message and no usage text after it.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}
