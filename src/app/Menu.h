// Menu.h -- the menus' model, free of SDL so that it is tested without a
// window: a screen of items (a title, lines of text, items chosen or changed),
// and the stack of screens the player goes through.
//
// Adding a screen: build a Menu (its title, any lines, then its items with
// addChoice, addValue or addText), and hand it to MenuStack::open from the
// item that leads to it; Escape, a pad's B or the title's back arrow close it
// again. A screen that must hear of its closing passes onBack. Drawing
// (MenuView) and the keys, pads and mouse (MenuControls) need nothing more.
#ifndef FUSEFIGHT_MENU_H
#define FUSEFIGHT_MENU_H

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A line of text on a screen, after a picture when it names one: a power-up
// kind's name, for the art of that power-up.
struct MenuLine {
    std::string text;
    std::string picture;
};

// Where the view drew an item, in the picture's pixels: the mouse finds it
// there.
struct MenuPlace {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool contains(int px, int py) const;
};

// One item: its words, asked again every frame so that they follow what they
// show, and what choosing it or changing its value does. An item with
// neither is a heading, passed over by the selection.
struct MenuItem {
    std::function<std::string()> text;
    // Return, a pad's A or a click.
    std::function<void()> choose;
    // Left (-1) or Right (+1).
    std::function<void(int step)> change;
    // Typed text goes here while the item is selected; null for none.
    std::string* typed = nullptr;
    std::size_t mostTyped = 0;

    bool isSelectable() const;
};

class Menu {
public:
    // A long list shows this many items at once and scrolls.
    static constexpr int mostItemsShown = 13;

    explicit Menu(std::string title);
    virtual ~Menu();

    const std::string& title() const;
    const std::vector<MenuLine>& lines() const;
    void setLines(std::vector<MenuLine> lines);
    // A word to the player under the items, such as why what was typed is
    // refused; empty for none.
    const std::string& note() const;
    void setNote(std::string note);
    // How the screen is worked, said at its foot, where the keys do not do
    // what they do on other screens; empty for the usual words.
    const std::string& hint() const;
    void setHint(std::string hint);

    // An item that does something when chosen.
    void addChoice(const std::string& text, std::function<void()> choose);
    // An item with a value that Left and Right change; choosing it may do
    // something of its own.
    void addValue(std::function<std::string()> text, std::function<void(int step)> change,
                  std::function<void()> choose = nullptr);
    // A field the player types into, at most `most` characters; choosing it
    // does `choose` (such as going on with what was typed).
    void addText(std::function<std::string()> text, std::string& typed, std::size_t most,
                 std::function<void()> choose);
    // Words that are not chosen: a heading in a list.
    void addHeading(const std::string& text);

    const std::vector<MenuItem>& items() const;
    // The selected item, or -1 when no item can be selected.
    int selected() const;
    // Selects the item at index when it can be selected.
    void select(int index);
    // The next selectable item up (-1) or down (+1), round the ends.
    void moveSelection(int step);
    void changeValue(int step);
    void choose();
    // Typed text for the selected item, when it takes text: characters
    // beyond its room are left out. Erasing takes back one character.
    bool takesText() const;
    void typeText(const std::string& text);
    void eraseText();

    // The items shown of a long list: from firstShown, mostItemsShown at
    // most; the selection is always among them.
    int firstShown() const;
    int shownCount() const;
    // Scrolls a long list by whole items, the selection following.
    void scroll(int items);

    // Set by the view as it draws the shown items, in their order; the
    // mouse finds items there.
    void placeItems(std::vector<MenuPlace> places);
    // The item drawn at (x, y), or -1.
    int itemAt(int x, int y) const;

private:
    void keepSelectionShown();

    std::string heading;
    std::vector<MenuLine> text;
    std::string warning;
    std::string ownHint;
    std::vector<MenuItem> entries;
    int chosen = -1;
    int first = 0;
    std::vector<MenuPlace> places;
};

// The screens open, the last on top: Escape goes back to the one below.
class MenuStack {
public:
    // Puts screen on top. onBack, if any, is called when it is closed by
    // going back (not when the whole stack is closed).
    void open(std::unique_ptr<Menu> screen, std::function<void()> onBack = nullptr);
    // Closes the top screen, as Escape does. The bottom screen stays open
    // unless it has an onBack, which is then called: the pause screen plays
    // on, the main menu stays.
    void back();
    // Closes every screen.
    void closeAll();
    bool isOpen() const;
    int depth() const;
    // The screen on top; isOpen must be true.
    Menu& top();
    const Menu& top() const;

private:
    struct Screen {
        std::unique_ptr<Menu> menu;
        std::function<void()> onBack;
    };
    std::vector<Screen> screens;
};

#endif
