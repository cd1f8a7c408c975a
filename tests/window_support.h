#pragma once
// The real game under a private Xvfb: starting it, pressing keys with
// xdotool, taking screenshots with ImageMagick's import. Everything polls
// with generous limits, so a loaded machine is slow but not wrong.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "shell/picture.h"

namespace wintest {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

inline bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= dirs.size();) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const fs::path candidate = fs::path(dirs.substr(start, end - start)) / program;
        if (::access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// What a wait saw, for its failure's message: a screenshot in brief,
// anything else as GoogleTest prints it.
inline std::string Described(const std::optional<Picture>& shot) {
    if (!shot) return "no screenshot";
    if (shot->Empty()) return "an empty screenshot";
    std::ostringstream out;
    out << "a " << shot->Width() << " x " << shot->Height() << " screenshot, #" << std::hex
        << shot->At(shot->Width() / 2, shot->Height() / 2) << " at its centre";
    return out.str();
}
template <class T>
std::string Described(const T& seen) {
    return ::testing::PrintToString(seen);
}

// Waits until `done(look())` holds, looking every `step`. After
// `limitSeconds`, which only a fault reaches, the failure says in one line
// what it waited for and what it saw last.
template <class Look, class Done>
::testing::AssertionResult WaitFor(const std::string& what, Look look, Done done, double limitSeconds,
                                   std::chrono::milliseconds step = std::chrono::milliseconds(50)) {
    const auto end = Clock::now() + std::chrono::duration<double>(limitSeconds);
    for (auto seen = look();; seen = look()) {
        if (done(seen)) return ::testing::AssertionSuccess();
        if (Clock::now() > end) {
            return ::testing::AssertionFailure()
                   << "waited " << limitSeconds << " s for " << what << "; saw last: " << Described(seen);
        }
        std::this_thread::sleep_for(step);
    }
}

// A look for WaitFor that acts each time (a key pressed, a stick pushed),
// then looks for a second or until `done` holds, then calls `after`.
template <class Act, class Look, class Done, class After>
auto ActThenLook(Act act, Look look, Done done, After after) {
    return [=] {
        act();
        auto seen = look();
        for (const auto end = Clock::now() + std::chrono::seconds(1); !done(seen) && Clock::now() < end;
             seen = look()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        after();
        return seen;
    };
}
template <class Act, class Look, class Done>
auto ActThenLook(Act act, Look look, Done done) {
    return ActThenLook(act, look, done, [] {});
}

// A child process with its own environment, stdout and stderr to files.
class Process {
public:
    Process(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const fs::path& cwd, const fs::path& errFile, int passFd = -1) {
        pid_ = ::fork();
        if (pid_ == 0) {
            if (::chdir(cwd.c_str()) != 0) ::_exit(126);
            const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(err, 2);
            std::vector<char*> args, envp;
            for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
            envp.push_back(nullptr);
            for (int fd = 3; fd < 256; ++fd) {
                if (fd != passFd) ::close(fd);
            }
            // As from a terminal: a shell's background job would pass SIGINT
            // on ignored, and SDL leaves an ignored signal alone.
            ::signal(SIGINT, SIG_DFL);
            ::signal(SIGTERM, SIG_DFL);
            ::execvpe(args[0], args.data(), envp.data());
            ::_exit(127);
        }
    }
    ~Process() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            int st = 0;
            ::waitpid(pid_, &st, 0);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t Pid() const { return pid_; }
    void Signal(int sig) const { ::kill(pid_, sig); }

    // The exit status once the process has ended (-signal if killed).
    std::optional<int> Status() {
        if (!status_ && pid_ > 0) {
            int st = 0;
            if (::waitpid(pid_, &st, WNOHANG) == pid_) {
                status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -WTERMSIG(st);
            }
        }
        return status_;
    }
    bool Running() { return !Status(); }
    std::optional<int> WaitExit(double limitSeconds) {
        // Its caller says what it waited for: nullopt is what it saw.
        (void)WaitFor("the process to end", [&] { return Status(); }, [](const std::optional<int>& s) { return s.has_value(); },
                      limitSeconds, std::chrono::milliseconds(5));
        return Status();
    }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// A scratch folder for one test, removed afterwards.
struct Scratch {
    fs::path dir;
    explicit Scratch(const std::string& name) {
        dir = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// A private X server; it picks a free display itself. Without -noreset it
// resets whenever its last client leaves, and a client connecting just then
// (the game, while xdotool polls for its window) is thrown out.
class Xvfb {
public:
    explicit Xvfb(const fs::path& scratch, const std::string& screen = "1280x1024x24") {
        int fds[2];
        if (::pipe(fds) != 0) return;
        server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]),
                                                 "-screen", "0", screen, "-nolisten", "tcp",
                                                 "-noreset"},
                        std::vector<std::string>{"PATH=" + std::string(std::getenv("PATH"))},
                        scratch, scratch / "xvfb.log", fds[1]);
        ::close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (::poll(&p, 1, 30000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    const std::string& Display() const { return display_; }  // "" if it did not start

private:
    std::optional<Process> server_;
    std::string display_;
};

// A shell command on the given display; its output, or nullopt on failure.
inline std::optional<std::string> Sh(const std::string& display, const std::string& command) {
    const std::string full = "DISPLAY=" + display + " " + command + " 2>/dev/null";
    FILE* pipe = ::popen(full.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    char buffer[256];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    const int status = ::pclose(pipe);
    if (status != 0) return std::nullopt;
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

// A binary PPM (P6, 8 bits) as import writes it; nullopt if it is not one.
inline std::optional<Picture> LoadPpm(const fs::path& file) {
    FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return std::nullopt;
    int width = 0, height = 0, most = 0;
    std::optional<Picture> out;
    if (std::fscanf(in, "P6 %d %d %d", &width, &height, &most) == 3 && most == 255 && width > 0 &&
        height > 0 && width <= 16384 && height <= 16384 && std::fgetc(in) != EOF) {
        std::vector<unsigned char> bytes(static_cast<std::size_t>(width) * height * 3);
        if (std::fread(bytes.data(), 1, bytes.size(), in) == bytes.size()) {
            out.emplace(width, height);
            for (int y = 0; y < height; ++y) {
                Colour* row = out->Row(y);
                for (int x = 0; x < width; ++x) {
                    const unsigned char* p = &bytes[(static_cast<std::size_t>(y) * width + x) * 3];
                    row[x] = Colour{p[0]} << 16 | Colour{p[1]} << 8 | p[2];
                }
            }
        }
    }
    std::fclose(in);
    return out;
}

// The game's window, and what it shows.
struct GameWindow {
    std::string display;
    std::string id;
    fs::path shotFile;  // a scratch file for the shots

    // The client area as the X server holds it. As a PPM: deflating a PNG
    // of it took most of a window test's time.
    std::optional<Picture> Shot() const {
        if (!Sh(display, "import -window " + id + " -depth 8 ppm:" + shotFile.string())) return std::nullopt;
        return LoadPpm(shotFile);
    }
    bool Key(const std::string& key) const { return Sh(display, "xdotool key " + key).has_value(); }
    // For WaitFor: a fresh screenshot at each look.
    auto Shots() const {
        return [this] { return Shot(); };
    }
};

// The game pixels behind a screenshot taken at scale s: every s x s block
// must be one colour and what lies beyond the last whole block black;
// nullopt when not, as a blurred or misplaced picture would be.
inline std::optional<Picture> GamePixels(const Picture& shot, int s) {
    const int w = shot.Width() / s, h = shot.Height() / s;
    Picture game(w, h);
    for (int y = 0; y < shot.Height(); ++y) {
        for (int x = 0; x < shot.Width(); ++x) {
            const Colour c = shot.At(x, y);
            if (x >= w * s || y >= h * s) {
                if (c != kBlack) return std::nullopt;
            } else if (x % s == 0 && y % s == 0) {
                game.Set(x / s, y / s, c);
            } else if (c != game.At(x / s, y / s)) {
                return std::nullopt;
            }
        }
    }
    return game;
}

// The pause card, as far as a screenshot tells: the whole window dimmed to
// at most 3/8 of full brightness, but for white words in a band across its
// middle.
inline bool ShowsPauseCard(const Picture& shot) {
    int white = 0;
    for (int y = 0; y < shot.Height(); ++y) {
        for (int x = 0; x < shot.Width(); ++x) {
            const Colour c = shot.At(x, y);
            if ((c >> 16 & 0xFF) <= 0x5F && (c >> 8 & 0xFF) <= 0x5F && (c & 0xFF) <= 0x5F) continue;
            if (y < shot.Height() * 3 / 8 || y > shot.Height() * 5 / 8) return false;
            white += c == kWhite;
        }
    }
    return white > 100;
}

// Waits for the game's window to show; nullopt, and a failure saying what
// windows there were, if it never does.
inline std::optional<GameWindow> FindGameWindow(const std::string& display, const fs::path& scratch,
                                                double limitSeconds = 30) {
    std::optional<std::string> id;
    const auto shown = WaitFor(
        "a window named ZELPHA shown on " + display,
        [&] {
            id = Sh(display, "xdotool search --onlyvisible --name ZELPHA");
            if (id && !id->empty()) return std::string("it");
            return std::string(Sh(display, "xdotool search --name ZELPHA") ? "one not shown yet"
                                                                           : "no window named ZELPHA");
        },
        [&](const std::string&) { return id && !id->empty(); }, limitSeconds);
    if (!shown) {
        ADD_FAILURE() << shown.message();
        return std::nullopt;
    }
    return GameWindow{display, id->substr(0, id->find('\n')), scratch / "shot.ppm"};
}

}  // namespace wintest
