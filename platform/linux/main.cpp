// The Linux host: runs the game headless, frame by frame, from a script or the built-in demo.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "AppFrame/AppConfigAux.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/AppFactory.h"
#include "engine/platform/Application.h"
#include "engine/platform/Host.h"
#include "platform/linux/DemoScript.h"
#include "platform/linux/HostCommandLine.h"
#include "platform/linux/HostScript.h"

namespace fs = std::filesystem;

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitBadInput = 2;
constexpr const char* kStandInFolder = "resources/standin";
// The clock and the random seed the built-in demo starts from, so its run is the same every time.
constexpr double kDemoClockStart = 1700000000.0;
constexpr uint32_t kDemoSeed = 5489u;

int fail(int code, const std::string& message) {
    std::fprintf(stderr, "game-linux: %s\n", message.c_str());
    return code;
}

// The stand-in resources beside the build (the executable's parent folders), else in the source tree.
std::string standInResources() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
            const fs::path candidate = dir / kStandInFolder;
            if (fs::is_directory(candidate, ec)) return candidate.string();
        }
    }
    return std::string(GAME_SOURCE_DIR) + "/" + kStandInFolder;
}

std::string makeTemporaryFolder() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "game-linux-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) return std::string();
    return buffer.data();
}

bool readFile(const std::string& path, std::string* text, std::string* why) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        *why = "is a folder";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    *why = "cannot be read";
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    *text = all.str();
    return !in.bad();
}

// The writable folder, absolute, made and written to once before anything runs: a folder that
// cannot take the settings store would lose every save without a word.
bool prepareWritable(std::string* folder, std::string* why) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(*folder, ec).lexically_normal();
    if (ec) {
        *why = ec.message();
        return false;
    }
    *folder = absolute.string();
    // The reason is the making's: a second look would only say the folder is not there.
    std::error_code made;
    fs::create_directories(absolute, made);
    if (!fs::is_directory(absolute, ec)) {
        *why = made ? made.message() : "not a folder";
        return false;
    }
    std::string probe = (absolute / ".game-linux-probe-XXXXXX").string();
    const int fd = mkstemp(&probe[0]);
    if (fd < 0) {
        *why = std::strerror(errno);
        return false;
    }
    close(fd);
    fs::remove(probe, ec);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    engine::HostOptions options;
    std::string error;
    if (!engine::parseHostCommandLine(std::vector<std::string>(argv + 1, argv + argc), &options, &error))
        return fail(kExitBadInput, error + "\n" + engine::kHostUsage);
    if (options.help) {
        std::printf("%s\n", engine::kHostUsage);
        return kExitOk;
    }
    engine::Log::setShowDebug(options.verbose);

    std::string scriptText = kDemoScript;
    std::string scriptName = "the built-in demo";
    if (!options.script.empty()) {
        std::string why;
        if (!readFile(options.script, &scriptText, &why))
            return fail(kExitBadInput, "the script " + options.script + " " + why);
        scriptName = options.script;
    }
    const engine::HostScript script = engine::parseHostScript(scriptText);
    if (!script.ok())
        return fail(kExitBadInput, scriptName + " line " + std::to_string(script.errorLine) + ": " + script.error);

    const std::string resources = options.resources.empty() ? standInResources() : options.resources;
    if (!fs::is_directory(resources)) return fail(kExitBadInput, "no resource folder " + resources);
    std::string writable = options.writable;
    const bool temporaryWritable = writable.empty();
    if (temporaryWritable) {
        writable = makeTemporaryFolder();
        if (writable.empty()) return fail(kExitFailed, "cannot make a temporary writable folder");
    } else {
        std::string why;
        if (!prepareWritable(&writable, &why))
            return fail(kExitBadInput, "cannot write in the writable folder " + options.writable + ": " + why);
    }

    // A script run deals from the launch's entropy unless told a seed; the demo always repeats.
    if (options.seeded) engine::Random::seed(options.seed);
    else if (options.script.empty()) engine::Random::seed(kDemoSeed);
    // Nothing is fetched unless a configuration host is named.
    if (!options.configHost.empty()) AppConfigAux::getInstance()->setConfigHost(options.configHost);

    // Wall time follows the stepped frames, so a run is the same every time; a script starts from
    // today, the demo from a date of its own.
    engine::Clock::setFixed(options.script.empty() ? kDemoClockStart : engine::Clock::now());
    std::unique_ptr<engine::Application> app(createApplication());

    int code = kExitOk;
    {
        engine::Host host;
        if (!app || !host.start(options.frameSize, resources, writable, app.get())) {
            code = fail(kExitFailed, "the game did not start");
        } else {
            engine::HostScriptRunner runner(host, options.shots,
                                            options.capped ? options.frames : engine::HostScriptRunner::kNoCap);
            runner.setShotFrames(options.shotFrames);
            if (!runner.run(script.commands))
                code = fail(kExitBadInput, "cannot write the screenshot " + runner.failedShot());
            engine::log("host: %llu frames", static_cast<unsigned long long>(runner.framesRun()));
            host.end();
        }
    }
    app.reset();
    if (temporaryWritable) {
        std::error_code ec;
        fs::remove_all(writable, ec);
    }
    return code;
}
