// What nearly every source includes. Clang compiles a source about four times as fast with this precompiled.
// GCC gains little and goes without, so the release build also proves that each source includes what it uses.

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <any>
#include <array>
#include <chrono>
#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>
