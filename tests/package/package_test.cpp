// The Debian package as a player gets it: built by CPack (the package.build
// fixture), unpacked outside the build tree, started from an unrelated
// folder, and checked by the tools Debian checks packages with.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/media/files.h"
#include "window_support.h"

namespace {

using namespace wintest;

// The tests share two things on disk and only read them: the .deb in kOut and the tree unpacked
// from it under kRoot. Each test first passes through SetUp, which works out the .deb's name and
// stops the test if dpkg-deb or the file is missing. The bodies then run command-line tools
// through Shell and judge them by exit status and printed text. The test that starts the game
// keeps its own files in a scratch folder.
const fs::path kOut = ZELPHA_BINARY_DIR "/package-test";
const fs::path kRoot = kOut / "root";
const std::string kAppId = ZELPHA_APP_ID;

// A status of -1 means there is no exit code to report: the pipe did not open, or the shell did
// not end by a normal exit.
struct Result {
    int status = -1;
    std::string out;  // standard output and error together
};

// The parentheses put the whole command in a subshell, so 2>&1 covers each part of it. A
// redirection inside the command still wins for its own stream: with >/dev/null inside, only the
// error output lands in `out`.
Result Shell(const std::string& command) {
    Result r;
    FILE* pipe = ::popen(("(" + command + ") 2>&1").c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) r.out.append(buffer, n);
    // pclose waits for the command and returns a wait status, not the exit code: on Linux an exit
    // code of 2 arrives as 512, and WEXITSTATUS turns it back into 2.
    const int status = ::pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Single quotes keep the shell from splitting the path at spaces or expanding a $ in it. The path
// itself must hold no single quote.
std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// A final newline adds no empty line: "a\nb\n" gives two entries. Empty text gives an empty
// vector, on which the callers' at(0) throws and so fails the test.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class DebianPackage : public ::testing::Test {
protected:
    // A skip or a failed ASSERT here also keeps the test body from running, so the bodies can rely
    // on deb_ naming an existing file.
    void SetUp() override {
        if (!OnPath("dpkg-deb")) GTEST_SKIP() << "dpkg-deb is missing: the Debian package is not checked";
        const Result arch = Shell("dpkg --print-architecture");
        ASSERT_EQ(arch.status, 0) << arch.out;
        // On amd64 the name is zelpha_, the version, then _amd64.deb. Lines takes off the newline
        // that dpkg prints after the architecture.
        deb_ = kOut / ("zelpha_" ZELPHA_VERSION "_" + Lines(arch.out).at(0) + ".deb");
        ASSERT_TRUE(fs::is_regular_file(deb_)) << deb_ << " was not built (see the package.build test)";
    }

    void NeedTool(const std::string& tool) {
        if (!OnPath(tool)) GTEST_SKIP() << tool << " is missing: that check is skipped";
    }

    fs::path deb_;
};

TEST_F(DebianPackage, HoldsTheGameInDebiansLayoutWithItsFieldsAndDependencies) {
    const Result list = Shell("dpkg-deb --contents " + Quoted(deb_));
    ASSERT_EQ(list.status, 0) << list.out;
    std::set<std::string> paths;
    for (const std::string& line : Lines(list.out)) {
        // Each listing line ends with the path, after the permissions, owner, size and date, so
        // the text after the last space is the path. This holds for paths without spaces.
        std::string path = line.substr(line.rfind(' ') + 1);
        // Only the dot goes, and the next line drops a folder's closing slash: "./usr/games/"
        // becomes "/usr/games". The size test there keeps the root folder as "/" instead of an
        // empty string.
        if (path.rfind("./", 0) == 0) path.erase(0, 1);
        if (path.size() > 1 && path.back() == '/') path.pop_back();
        paths.insert(path);
    }
    for (const std::string& wanted : std::vector<std::string>{"/usr/games/zelpha", "/usr/games/zelpha-replay", "/usr/share/games/zelpha/OPEN_P.png",
          "/usr/share/applications/" + kAppId + ".desktop",
          "/usr/share/metainfo/" + kAppId + ".metainfo.xml",
          "/usr/share/icons/hicolor/16x16/apps/zelpha.png", "/usr/share/icons/hicolor/48x48/apps/zelpha.png",
          "/usr/share/icons/hicolor/512x512/apps/zelpha.png", "/usr/share/man/man6/zelpha.6.gz",
          "/usr/share/man/man6/zelpha-replay.6.gz", "/usr/share/doc/zelpha/copyright",
          "/usr/share/doc/zelpha/changelog.gz"}) {
        EXPECT_TRUE(paths.count(wanted)) << wanted << " is not in the package:\n" << list.out;
    }
    // Everything lies where Debian's games go; nothing from the build tree.
    const std::vector<std::string> allowed{
        "/usr/games",          "/usr/share/games/zelpha", "/usr/share/applications",
        "/usr/share/metainfo", "/usr/share/icons/hicolor", "/usr/share/man/man6",
        "/usr/share/doc/zelpha"};
    for (const std::string& path : paths) {
        // "/usr/share/man/man6/zelpha.6.gz" passes because it begins with an allowed folder, and
        // "/usr/share" passes because an allowed folder begins with it. "/usr/lib" does neither
        // and fails.
        const bool underAllowed = std::any_of(allowed.begin(), allowed.end(), [&](const std::string& a) {
            return path.rfind(a, 0) == 0 || a.rfind(path, 0) == 0;  // inside, or a parent folder
        });
        EXPECT_TRUE(underAllowed) << path << " does not belong in the package";
    }

    const Result fields = Shell("dpkg-deb --field " + Quoted(deb_) + " Package Version Section Depends");
    ASSERT_EQ(fields.status, 0) << fields.out;
    // The newline at the end of the first three pins the whole value, so a longer version that
    // merely begins with the expected one does not match. The package names are looked for
    // anywhere in the fields, whatever their order or version bounds.
    for (const char* wanted : {"Package: zelpha\n", "Version: " ZELPHA_VERSION "\n", "Section: games\n", "fonts-ipafont-mincho",
          "fonts-ipafont-gothic", "fontconfig", "libsdl2-2.0-0", "libsdl2-ttf-2.0-0", "libsdl2-mixer-2.0-0"}) {
        EXPECT_NE(fields.out.find(wanted), std::string::npos) << wanted << " missing from:\n" << fields.out;
    }
}

// The unpacked game, started from a folder that has nothing of the game's
// in it, finds its pictures and fonts and shows the title picture.
TEST_F(DebianPackage, UnpackedGameShowsTheTitleFromAnyFolder) {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    // Without Xvfb the test is skipped, but once Xvfb is there a missing helper is a failure.
    ASSERT_TRUE(OnPath("xdotool") && OnPath("import")) << "xdotool and ImageMagick's import are needed beside Xvfb";
    Scratch scratch("zelpha-package-run");
    const fs::path elsewhere = scratch.dir / "elsewhere";
    const fs::path runtime = scratch.dir / "run";
    fs::create_directories(elsewhere);
    fs::create_directories(runtime);
    // The XDG runtime folder has to be accessible to its owner alone, which the default
    // permissions of a new folder do not ensure.
    fs::permissions(runtime, fs::perms::owner_all);
    Xvfb xvfb(scratch.dir);
    ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";

    const fs::path err = scratch.dir / "stderr.txt";
    Process game({(kRoot / "usr/games/zelpha").string()},
                 {"PATH=/usr/bin:/bin", "DISPLAY=" + xvfb.Display(), "SDL_AUDIODRIVER=dummy",
                  "XDG_RUNTIME_DIR=" + runtime.string(), "HOME=" + scratch.dir.string()},
                 elsewhere, err);
    // A game that cannot find its files ends at once; no need to wait for its window then.
    PollUntil([&] { return !game.Running() || Sh(xvfb.Display(), "xdotool search --onlyvisible --name ZELPHA"); },
              30);
    // The wait above also ends when the game exits or the time runs out, so its result is not
    // enough: this tells an early exit apart from a missing window.
    ASSERT_TRUE(game.Running()) << "the game ended; it said: " << Shell("cat " + Quoted(err)).out;
    const std::optional<GameWindow> window = FindGameWindow(xvfb.Display(), scratch.dir);
    ASSERT_TRUE(window) << "no window; the game said: " << Shell("cat " + Quoted(err)).out;

    // The title picture, as the build tree has it, somewhere in the window.
    const Picture title = LoadGamePictures(ZELPHA_BINARY_DIR "/assets").OPEN_P.picture;
    // Tries the title at each offset where it fits whole, so its place in the window need not be
    // known. A 640-pixel title in a 650-pixel shot would be tried at x 0 to 10; a title larger
    // than the shot matches nowhere.
    const auto showsTitle = [&](const std::optional<Picture>& shot) {
        if (!shot) return false;
        for (int y = 0; y + title.Height() <= shot->Height(); ++y) {
            for (int x = 0; x + title.Width() <= shot->Width(); ++x) {
                bool same = true;
                // `same` stands in both loop conditions, so the first differing pixel ends the
                // comparison at that offset. Without this, each offset would cost a full picture's
                // worth of reads.
                for (int ty = 0; same && ty < title.Height(); ++ty)
                    for (int tx = 0; same && tx < title.Width(); ++tx)
                        same = shot->At(x + tx, y + ty) == title.At(tx, ty);
                if (same) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(WaitFor("the title picture", window->Shots(), showsTitle, 30, std::chrono::milliseconds(200)))
        << "the title picture never showed; the game said: " << Shell("cat " + Quoted(err)).out;
    // Showing the title is not enough: the game must not have ended right after drawing it.
    EXPECT_TRUE(game.Running());
}

// The release notes are written by hand: a new version in CMakeLists.txt
// needs its own entry in the changelog and the AppStream releases.
TEST_F(DebianPackage, NewestReleaseNotesNameThePackagesVersion) {
    const Result changelog = Shell("zcat " + Quoted(kRoot / "usr/share/doc/zelpha/changelog.gz"));
    ASSERT_EQ(changelog.status, 0) << changelog.out;
    // A Debian changelog has its newest entry first, so the first line decides. The closing
    // parenthesis belongs to the match: without it, 1.2 would also accept an entry for 1.2.1.
    EXPECT_EQ(Lines(changelog.out).at(0).rfind("zelpha (" ZELPHA_VERSION ") ", 0), 0u) << changelog.out;

    const Result metainfo = Shell("cat " + Quoted(kRoot / "usr/share/metainfo" / (kAppId + ".metainfo.xml")));
    ASSERT_EQ(metainfo.status, 0) << metainfo.out;
    // The space after the word keeps the enclosing releases element from matching. The first
    // release in the file is taken as the newest.
    const std::size_t newest = metainfo.out.find("<release ");
    ASSERT_NE(newest, std::string::npos) << metainfo.out;
    // Cutting the text at the end of this one tag keeps an older release further down from
    // satisfying the version check.
    const std::string tag = metainfo.out.substr(newest, metainfo.out.find('>', newest) - newest);
    EXPECT_NE(tag.find("version=\"" ZELPHA_VERSION "\""), std::string::npos)
        << "the newest AppStream release is not " ZELPHA_VERSION;
}

// The validators on the files as installed, and lintian on the package.
TEST_F(DebianPackage, PassesDebiansChecks) {
    struct Check {
        std::string tool;
        std::string command;
        bool quiet;  // any output at all is a fault
    };
    const fs::path man = kRoot / "usr/share/man/man6";
    // The formatted page goes to /dev/null in the commands below, so what Shell returns is just
    // the warnings. The fixed locale and width keep the result from depending on the caller's
    // settings.
    const std::string manWarnings = "LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l ";
    const std::vector<Check> checks{
        {"appstreamcli",
         "appstreamcli validate --no-net " + Quoted(kRoot / "usr/share/metainfo" / (kAppId + ".metainfo.xml")),
         false},
        {"desktop-file-validate",
         "desktop-file-validate " + Quoted(kRoot / "usr/share/applications" / (kAppId + ".desktop")), true},
        {"man", manWarnings + Quoted(man / "zelpha.6.gz") + " >/dev/null", true},
        {"man", manWarnings + Quoted(man / "zelpha-replay.6.gz") + " >/dev/null", true},
        {"lintian", "lintian --fail-on error,warning " + Quoted(deb_), false},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(c.command);
        // A missing tool passes over its own check only; GTEST_SKIP here would leave the whole
        // test and drop the checks after it.
        if (!OnPath(c.tool)) {
            std::cout << c.tool << " is missing: skipped " << c.command << "\n";
            continue;
        }
        const Result r = Shell(c.command);
        EXPECT_EQ(r.status, 0) << r.out;
        // These tools can print warnings and still exit with 0, so the status alone would let them
        // through. For lintian, --fail-on turns errors and warnings into a failing status, and its
        // other output is allowed.
        if (c.quiet) {
            EXPECT_EQ(r.out, "");
        }
    }
}

}  // namespace
