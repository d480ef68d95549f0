#pragma once

// Runs the proof tools as a user would, from a shell, and reads what they wrote.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zorvik::proof::test {

inline const std::string kReplay = ZORVIK_REPLAY;
inline const std::string kSolve = ZORVIK_SOLVE;
inline const std::string kPlan = ZORVIK_PLAN;
inline const std::string kLogs = PROOF_LOGS;

// A file name of our own: tests run in parallel processes.
inline std::string tempPath(std::string_view name) {
    return ::testing::TempDir() + "zorvik_proof_" + std::to_string(::getpid()) + "_" +
           std::string(name);
}

inline std::string writeFile(std::string_view name, std::string_view content) {
    const std::string path = tempPath(name);
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string shellQuoted(std::string_view arg) {
    std::string out = "'";
    for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct ToolResult {
    int status = -1; // -1: the tool did not exit normally (a crash)
    std::string out;
    std::string err;
};

inline ToolResult runTool(const std::string& tool, const std::vector<std::string>& args) {
    const std::string out = tempPath("stdout"), err = tempPath("stderr");
    std::string command = shellQuoted(tool);
    for (const std::string& a : args) command += " " + shellQuoted(a);
    command += " >" + shellQuoted(out) + " 2>" + shellQuoted(err);
    const int rc = std::system(command.c_str());
    ToolResult r;
    r.status = rc != -1 && WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = readFile(out);
    r.err = readFile(err);
    return r;
}

inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The "state" of a window in a dump: the windows' keys come in a fixed order and no other key
// is named like a window.
inline std::string windowState(const std::string& dump, std::string_view window) {
    const std::string key = "\"" + std::string(window) + "\":{\"state\":\"";
    const auto at = dump.find(key);
    if (at == std::string::npos) return "missing";
    const auto from = at + key.size();
    return dump.substr(from, dump.find('"', from) - from);
}

// A piece of a window in a dump, as its JSON object.
inline std::string pieceJson(const std::string& dump, std::string_view window,
                             std::string_view piece) {
    const auto w = dump.find("\"" + std::string(window) + "\":{");
    const auto at = dump.find("\"" + std::string(piece) + "\":{", w);
    if (w == std::string::npos || at == std::string::npos) return "missing";
    const auto from = dump.find('{', at);
    return dump.substr(from, dump.find('}', from) + 1 - from);
}

// The value of `"key":` in a window's object within a dump, up to the next comma or brace.
inline std::string windowField(const std::string& dump, std::string_view window,
                               std::string_view key) {
    const auto w = dump.find("\"" + std::string(window) + "\":{");
    const auto at = dump.find("\"" + std::string(key) + "\":", w);
    if (w == std::string::npos || at == std::string::npos) return "missing";
    const auto from = at + key.size() + 3;
    return dump.substr(from, dump.find_first_of(",}", from) - from);
}

} // namespace zorvik::proof::test
