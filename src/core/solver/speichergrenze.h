#pragma once
// How much memory this process may take: the machine's physical memory or, where the process runs
// in a control group with a lower limit (a container, a systemd slice, a CI runner), that limit.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace Speichergrenze {

// The lowest memory limit on the way from the process's control group up to the top, read below
// wurzel (/sys/fs/cgroup): memory.max of cgroup v2 and memory.limit_in_bytes of the v1 memory
// controller. eigeneGruppen is the text of /proc/self/cgroup. Nothing when no limit is set.
std::optional<uint64_t> Cgroup(std::string_view eigeneGruppen, const std::filesystem::path& wurzel);

// The physical memory, or the control group's limit where that is lower; nothing when neither is
// known.
std::optional<uint64_t> Verfuegbar();

}  // namespace Speichergrenze
