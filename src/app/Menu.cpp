// Menu.cpp -- a screen's selection, values, typing and scrolling, and the
// stack of screens.
#include "Menu.h"

#include <algorithm>
#include <utility>

// Half-open on the right and bottom: a place at x 10 with w 5 holds px 10 to 14 but not 15, so two
// places side by side never both claim a pixel.
bool MenuPlace::contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }

// An item with no choose, no change and no typed field is a heading, which select, moveSelection
// and scroll all pass over.
bool MenuItem::isSelectable() const { return choose || change || typed != nullptr; }

Menu::Menu(std::string title) : heading(std::move(title)) {}

Menu::~Menu() = default;

const std::string& Menu::title() const { return heading; }

const std::vector<MenuLine>& Menu::lines() const { return text; }

void Menu::setLines(std::vector<MenuLine> lines) { text = std::move(lines); }

const std::string& Menu::note() const { return warning; }

void Menu::setNote(std::string note) { warning = std::move(note); }

const std::string& Menu::hint() const { return ownHint; }

void Menu::setHint(std::string hint) { ownHint = std::move(hint); }

void Menu::addChoice(const std::string& words, std::function<void()> choose)
{
    MenuItem item;
    item.text = [words] { return words; };
    item.choose = std::move(choose);
    entries.push_back(std::move(item));
    // Only the first selectable item added takes the selection; later items leave it where it is.
    if (chosen < 0) chosen = static_cast<int>(entries.size()) - 1;
}

void Menu::addValue(std::function<std::string()> words, std::function<void(int)> change,
                    std::function<void()> choose)
{
    MenuItem item;
    item.text = std::move(words);
    item.change = std::move(change);
    item.choose = std::move(choose);
    entries.push_back(std::move(item));
    if (chosen < 0) chosen = static_cast<int>(entries.size()) - 1;
}

void Menu::addText(std::function<std::string()> words, std::string& typed, std::size_t most,
                   std::function<void()> choose)
{
    MenuItem item;
    item.text = std::move(words);
    item.typed = &typed;
    item.mostTyped = most;
    item.choose = std::move(choose);
    entries.push_back(std::move(item));
    if (chosen < 0) chosen = static_cast<int>(entries.size()) - 1;
}

// A heading never sets the selection, so a screen of headings alone keeps selected() at -1.
void Menu::addHeading(const std::string& words)
{
    MenuItem item;
    item.text = [words] { return words; };
    entries.push_back(std::move(item));
}

const std::vector<MenuItem>& Menu::items() const { return entries; }

int Menu::selected() const { return chosen; }

void Menu::select(int index)
{
    // An index of -1, as itemAt gives over empty space, is ignored here, so the selection stays
    // put.
    if (index < 0 || index >= static_cast<int>(entries.size()) || !entries[index].isSelectable()) return;
    chosen = index;
    keepSelectionShown();
}

void Menu::moveSelection(int step)
{
    const int count = static_cast<int>(entries.size());
    if (chosen < 0 || count == 0) return;
    // Tries each item in turn, step by step, at most count times; the last try lands back on the
    // current item, so a lone selectable item stays selected.
    for (int k = 1; k <= count; k++) {
        // The double modulo keeps negative sums in range, since C++ % can give a negative result:
        // with 5 items, chosen 0 and step -1, ((0 - 1) % 5 + 5) % 5 gives 4, the last item.
        const int index = ((chosen + step * k) % count + count) % count;
        if (entries[index].isSelectable()) {
            chosen = index;
            break;
        }
    }
    keepSelectionShown();
}

void Menu::changeValue(int step)
{
    if (chosen < 0 || !entries[chosen].change) return;
    entries[chosen].change(step);
}

void Menu::choose()
{
    if (chosen < 0 || !entries[chosen].choose) return;
    // Choosing may close this very screen: nothing of it is touched after.
    const std::function<void()> action = entries[chosen].choose;
    action();
}

bool Menu::takesText() const { return chosen >= 0 && entries[chosen].typed != nullptr; }

void Menu::typeText(const std::string& typedNow)
{
    // Bytes outside ' ' to '~' are dropped, and that includes each byte of a character beyond
    // ASCII.
    if (!takesText()) return;
    std::string& field = *entries[chosen].typed;
    for (const char c : typedNow) {
        if (field.size() >= entries[chosen].mostTyped) break;
        // Printable characters only: an address or a name, never a control.
        if (c >= ' ' && c <= '~') field += c;
    }
}

void Menu::eraseText()
{
    // Pops one byte, which is one character, since typeText only lets single-byte ASCII characters
    // in.
    if (takesText() && !entries[chosen].typed->empty()) entries[chosen].typed->pop_back();
}

int Menu::firstShown() const { return first; }

// With 20 items and first at 13, this gives min(13, 7) = 7.
int Menu::shownCount() const { return std::min(mostItemsShown, static_cast<int>(entries.size()) - first); }

void Menu::scroll(int items)
{
    const int count = static_cast<int>(entries.size());
    // With 20 items the list can start no lower than item 7, so Page Down from 0 stops there; a
    // list shorter than mostItemsShown never scrolls.
    first = std::clamp(first + items, 0, std::max(0, count - mostItemsShown));
    // The selection follows the list into view, to the nearest item shown
    // that can be selected.
    const int last = first + shownCount() - 1;
    if (chosen < 0 || (chosen >= first && chosen <= last)) return;
    const int step = chosen < first ? 1 : -1;
    // Searches inward from the edge nearest where the selection was; if no shown item can be
    // selected, the selection stays out of view.
    for (int index = chosen < first ? first : last; index >= first && index <= last; index += step) {
        if (entries[index].isSelectable()) {
            chosen = index;
            return;
        }
    }
}

void Menu::keepSelectionShown()
{
    if (chosen < first) first = chosen;
    // Moves the view no further than needed: a selection at 15 puts the first shown item at 15 -
    // 13 + 1 = 3.
    if (chosen >= first + mostItemsShown) first = chosen - mostItemsShown + 1;
    // A heading just above the selection is shown with it.
    if (chosen == first && first > 0 && !entries[first - 1].isSelectable()) first--;
}

void Menu::placeItems(std::vector<MenuPlace> drawn) { places = std::move(drawn); }

int Menu::itemAt(int x, int y) const
{
    for (std::size_t k = 0; k < places.size(); k++) {
        // The places are those of the last drawing and count from the first item shown: the third
        // place with first at 5 is item 7.
        if (places[k].contains(x, y)) return first + static_cast<int>(k);
    }
    return -1;
}

void MenuStack::open(std::unique_ptr<Menu> screen, std::function<void()> onBack)
{
    screens.push_back(Screen{std::move(screen), std::move(onBack)});
}

void MenuStack::back()
{
    if (screens.empty()) return;
    // onBack is copied before pop_back, because popping destroys the Screen that holds it.
    const std::function<void()> onBack = screens.back().onBack;
    // The bottom screen stays, but its onBack still runs.
    if (screens.size() > 1) screens.pop_back();
    if (onBack) onBack();
}

// No onBack is called here.
void MenuStack::closeAll() { screens.clear(); }

bool MenuStack::isOpen() const { return !screens.empty(); }

int MenuStack::depth() const { return static_cast<int>(screens.size()); }

Menu& MenuStack::top() { return *screens.back().menu; }

const Menu& MenuStack::top() const { return *screens.back().menu; }
