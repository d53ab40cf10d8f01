// A tovaru-probe subcommand registers itself with a static ProbeCommand, so
// adding one means adding one file.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace probe {

// Arguments after the subcommand name; returns the process exit code.
using CommandFn = std::function<int(const std::vector<std::string>& args)>;

struct CommandInfo {
  std::string usage;
  CommandFn run;
};

std::map<std::string, CommandInfo>& commands();

struct ProbeCommand {
  ProbeCommand(const std::string& name, const std::string& usage, CommandFn run) {
    commands()[name] = CommandInfo{usage, std::move(run)};
  }
};

// Writes text the way every dump of the probe does: bytes below 32 as \r,
// \n, \t or \xNN, and a backslash as \\.
std::string escape(const std::string& text);

}  // namespace probe
