// OptionValues.cpp -- numbers, inline values and the host's port.
#include "OptionValues.h"

#include <cerrno>
#include <cstdlib>

#include "NetAddress.h"

bool readWholeNumber(const std::string& text, long long low, long long high, long long& value)
{
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

std::string readNumberOption(const std::string& name, const std::string& value, long long low, long long high,
                             long long& out)
{
    if (readWholeNumber(value, low, high, out)) return {};
    return name + " wants a whole number from " + std::to_string(low) + " to " + std::to_string(high) + ", not '" +
           value + "'";
}

InlineOption splitInlineValue(const std::string& arg)
{
    InlineOption option;
    const std::size_t eq = arg.find('=');
    option.hasValue = arg.rfind("--", 0) == 0 && eq != std::string::npos;
    option.name = option.hasValue ? arg.substr(0, eq) : arg;
    option.value = option.hasValue ? arg.substr(eq + 1) : std::string();
    return option;
}

namespace {

// A word after --host that is another option rather than a port; "-1" is a
// port out of range, not an option.
bool isOption(const std::string& word) { return word.rfind("--", 0) == 0 || word == "-h"; }

}  // namespace

std::string readHostPort(const std::vector<std::string>& args, std::size_t& i, int& port)
{
    InlineOption option = splitInlineValue(args[i]);
    if (!option.hasValue && i + 1 < args.size() && !isOption(args[i + 1])) {
        option.value = args[++i];
        option.hasValue = true;
    }
    if (!option.hasValue) return {};
    // Port 0 opens any free one, which the program then names.
    if (option.value == "0") {
        port = 0;
        return {};
    }
    if (parseNetPort(option.value, port)) return {};
    return "--host wants a port from 1 to 65535 (or 0 for any free one), not '" + option.value + "'";
}
