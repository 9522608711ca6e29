// Settings.cpp -- the settings, their file written and read line by line.
#include "Settings.h"

#include <algorithm>
#include <sstream>

#include "UserFile.h"

namespace {

// The words that start each line of the settings file: toText writes them, and applyText compares
// a line's first word with them exactly, so any other spelling or case is warned about as an
// unknown setting.
constexpr const char* effectsWord = "effects-volume";
constexpr const char* musicWord = "music-volume";
constexpr const char* muteWord = "mute";
constexpr const char* fullScreenWord = "full-screen";
constexpr const char* numbersWord = "numbers";
constexpr const char* nameWord = "name";

const char* onOff(bool on) { return on ? "on" : "off"; }

// Spaces, tabs and carriage returns go from both ends, so a file saved with Windows line ends
// still reads; "  ab \r" gives "ab", and a line of only blanks gives empty.
std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A UTF-8 byte whose top two bits are 10 continues a character, so counting only the other bytes
// counts characters, not bytes.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xc0u) == 0x80u; }

// Why the word is no switch, or empty with `on` set.
std::string readSwitch(const std::string& word, bool& on)
{
    if (word == "on" || word == "off") {
        on = word == "on";
        return {};
    }
    return "on or off, not " + quotedText(word);
}

// Why the word is no volume, or empty with `volume` set.
std::string readVolume(const std::string& word, int& volume)
{
    const std::string wanted = "a volume from 0 to " + std::to_string(Settings::fullVolume) + " in steps of " +
                               std::to_string(Settings::volumeStep) + ", not " + quotedText(word);
    // Digits only and at most three of them: stoi can neither throw nor overflow, and a sign is
    // refused. "70" passes, "75" fails the step, "110" fails the top.
    if (word.empty() || word.size() > 3 || word.find_first_not_of("0123456789") != std::string::npos) return wanted;
    const int value = std::stoi(word);
    if (value > Settings::fullVolume || value % Settings::volumeStep != 0) return wanted;
    volume = value;
    return {};
}

}  // namespace

std::string Settings::standardName(int playerId) { return "Player " + std::to_string(playerId); }

const std::string& Settings::nameOf(int playerId) const { return names.at(playerId - 1); }

std::string Settings::fittedName(const std::string& typed, int playerId)
{
    std::string name;
    std::size_t characters = 0;
    // Bytes below space and DEL are skipped. The loop stops on the lead byte of the character past
    // longestName, so a character of several bytes is never cut in half.
    for (const char c : trimmed(typed)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) continue;
        if (!isContinuationByte(c) && ++characters > longestName) break;
        name += c;
    }
    // Trimmed again, as the cut can leave a space at the end.
    name = trimmed(name);
    return name.empty() ? standardName(playerId) : name;
}

// 90 stepped up by 2 gives 110, clamped to 100; 0 stepped down stays 0.
int Settings::steppedVolume(int volume, int steps) { return std::clamp(volume + steps * volumeStep, 0, fullVolume); }

std::string Settings::toText() const
{
    std::ostringstream text;
    text << "# Fusefight's settings, written by the game.\n";
    text << effectsWord << ' ' << effectsVolume << '\n';
    text << musicWord << ' ' << musicVolume << '\n';
    text << muteWord << ' ' << onOff(muted) << '\n';
    text << fullScreenWord << ' ' << onOff(fullScreen) << '\n';
    text << numbersWord << ' ' << onOff(numberMarks) << '\n';
    // One line a seat, such as "name 2 Ann", read back by applyText's name branch.
    for (int id = 1; id <= seatCount; id++) text << nameWord << ' ' << id << ' ' << nameOf(id) << '\n';
    return text.str();
}

std::vector<std::string> Settings::applyText(const std::string& text, const std::string& fileName)
{
    std::vector<std::string> warnings;
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so a warning names the line as an editor numbers
    // it.
    for (int number = 1; std::getline(lines, line); number++) {
        const std::string content = trimmed(line);
        if (content.empty() || content[0] == '#') continue;
        std::istringstream words(content);
        std::string setting, value;
        words >> setting;
        // The value is the rest of the line after the blanks, spaces inside it kept, so a name may
        // have several words.
        std::getline(words >> std::ws, value);
        std::string problem;
        if (setting == effectsWord) {
            problem = readVolume(value, effectsVolume);
        } else if (setting == musicWord) {
            problem = readVolume(value, musicVolume);
        } else if (setting == muteWord) {
            problem = readSwitch(value, muted);
        } else if (setting == fullScreenWord) {
            problem = readSwitch(value, fullScreen);
        } else if (setting == numbersWord) {
            problem = readSwitch(value, numberMarks);
        } else if (setting == nameWord) {
            // For "2 Ann" the person is "2" and substr(1) leaves " Ann", whose space fittedName
            // trims. A bare "3" has no space, so the person is the whole value and the name comes
            // out as the standard one.
            const std::string person = value.substr(0, value.find(' '));
            if (person.size() != 1 || person[0] < '1' || person[0] > '0' + seatCount) {
                problem = "the person is a number from 1 to " + std::to_string(seatCount) + ", not " + quotedText(person);
            } else {
                const int id = person[0] - '0';
                names[id - 1] = fittedName(value.substr(1), id);
            }
        } else {
            problem = "no setting is called " + quotedText(setting);
        }
        if (!problem.empty()) {
            warnings.push_back(fileName + ", line " + std::to_string(number) + ": " + problem + "; line left out");
        }
    }
    return warnings;
}

// Every field takes part, each name included.
bool Settings::operator==(const Settings& other) const
{
    return effectsVolume == other.effectsVolume && musicVolume == other.musicVolume && muted == other.muted &&
           fullScreen == other.fullScreen && numberMarks == other.numberMarks && names == other.names;
}

bool Settings::operator!=(const Settings& other) const { return !(*this == other); }
