#!/usr/bin/env python3
"""The browser build played in a headless Chromium as a 540 x 960 touch phone: the main menu
appears, yummy level 1 is opened and won through the menus by touches, a reload keeps the win,
sound starts on the first touch, the browser's Back button and Escape leave a page, and the console
shows no error; and with storage refused the game still plays to a won level, with the notice
that progress is not being kept; and the browser's safe area reaches the game; and the address
opens the day's puzzle.
Usage: browser_test.py SITE-FOLDER. Ends with a line "web tests: N passed, M failed"."""

import sys
import traceback

from browser import Browser, Site, decode_png

# Places on the 540 x 960 screen, in CSS pixels (the device pixel ratio is 1 here).
YUMMY_BUTTON = (270, 430)
LEVEL_1 = (90, 205)
# Yummy level 1: its wooden straight piece slid down into the free cell closes the path.
WINNING_SLIDE = [(339, 515), (339, 543), (339, 580), (339, 616)]
# The open yummy mode's orange button on the main menu (left of its daily entry).
MENU_YUMMY = (350, 460)
# Frames for a panel or page to finish sliding in once it shows.
SETTLE_FRAMES = 40


def red(c):
    return c[0] > 180 and c[1] < 100 and c[2] < 100


def orange(c):
    return c[0] > 200 and c[0] > c[2] + 90


def green(c):
    return c[1] > c[0] + 40 and c[1] > c[2] + 40


def notice_shown(b):
    """The notice that progress is not being kept: white words on a strip across the top."""
    width, height, pixels = decode_png(b.screenshot(clip=(150, 10, 240, 20)))
    return sum(1 for p in pixels if min(p[:3]) > 230) > len(pixels) // 50


def shows(browser, x, y, colour):
    return lambda: colour(browser.mean_colour(x, y))


def logged(browser, text):
    return lambda: any(text in line for _, line in browser.console())


def open_menu(b):
    b.wait_for("the main menu's yummy button", shows(b, *MENU_YUMMY, orange))
    b.frames(SETTLE_FRAMES)
    assert b.evaluate("typeof window.lilypathFirstFrame === 'number'"), "the loading indicator is still up"


def open_yummy_page(b):
    b.tap(*YUMMY_BUTTON)
    b.wait_for("yummy level 1's open button", shows(b, 60, 240, orange))
    b.frames(SETTLE_FRAMES)


def sound_state(b):
    return b.evaluate("AL.currentCtx ? AL.currentCtx.audioCtx.state : 'none'")


def play_level_1_to_a_win(b):
    open_menu(b)
    assert sound_state(b) == "suspended", "sound started before any touch: " + sound_state(b)
    open_yummy_page(b)
    b.wait_for("the sound to start on the first touch", lambda: sound_state(b) == "running")
    assert not orange(b.mean_colour(180, 240)), "yummy level 2 is open on a fresh start"
    b.tap(*LEVEL_1)
    b.wait_for("the level's wooden piece", shows(b, 371, 542, orange))
    b.frames(SETTLE_FRAMES)
    b.drag(WINNING_SLIDE)
    b.wait_for("the won panel's banner", shows(b, 150, 180, green))


def no_errors(b):
    errors = b.errors()
    assert not errors, "the console shows errors:\n  " + "\n  ".join(errors)


def test_a_won_level_is_still_won_after_a_reload(site):
    b = Browser()
    try:
        b.phone(540, 960, 1)
        b.open(site.url)
        play_level_1_to_a_win(b)
        assert not notice_shown(b), "the notice says progress is not kept while the browser keeps it"
        b.wait_for("the progress written to the browser's storage", lambda: b.evaluate(
            "Module.lilypathStorage.kept && !Module.lilypathStorage.busy && !Module.lilypathStorage.again"))
        b.reload()
        b.wait_for("the save read back from the browser's storage", logged(b, "Save file apparently exists"))
        open_menu(b)
        open_yummy_page(b)
        assert orange(b.mean_colour(180, 240)), "yummy level 2 is still locked after the reload"
        # The browser's Back button and Escape are the game's back key: the page goes.
        b.evaluate("history.back()")
        b.wait_for("the selection page to go on Back", lambda: not orange(b.mean_colour(60, 240)))
        b.wait_for("the main menu after Back", shows(b, *MENU_YUMMY, orange))
        b.frames(SETTLE_FRAMES)
        open_yummy_page(b)
        b.key("Escape", 27)
        b.wait_for("the selection page to go on Escape", lambda: not orange(b.mean_colour(60, 240)))
        no_errors(b)
    finally:
        b.close()


def test_the_browser_safe_area_keeps_the_menu_buttons_clear_of_the_bottom_edge(site):
    # The quit button's red reaches 885 px down on a plain screen; a 40 px gesture bar lifts it.
    for inset, probes in ((0, {885: True}), (40, {885: False, 845: True})):
        b = Browser()
        try:
            b.phone(540, 960, 1)
            b.page("Emulation.setSafeAreaInsetsOverride", insets={"top": 0, "bottom": inset})
            b.open(site.url)
            open_menu(b)
            for y, shown in probes.items():
                assert red(b.mean_colour(428, y)) == shown, "inset %d: quit button %s at %d px" % (
                    inset, "missing" if shown else "still", y)
            no_errors(b)
        finally:
            b.close()


def test_refused_storage_still_plays_to_a_won_level(site):
    for how in Browser.REFUSALS:
        b = Browser()
        try:
            b.phone(540, 960, 1)
            b.refuse_storage(how)
            b.open(site.url)
            play_level_1_to_a_win(b)
            assert logged(b, "The browser keeps no data for this page")(), how + ": the refusal is not logged"
            assert notice_shown(b), how + ": no notice that progress is not being kept"
            no_errors(b)
        finally:
            b.close()


def test_the_address_opens_the_day_puzzle(site):
    b = Browser()
    try:
        b.phone(540, 960, 1)
        b.open(site.url + "?daily=2027-03-14:classic&today=2027-03-14")
        b.wait_for("the day's classic puzzle", logged(b, "Daily classic level of 2027-03-14 opened"))
        assert not logged(b, "The daily of another day")(), "?today= did not make it today's puzzle"
        no_errors(b)
    finally:
        b.close()


def main():
    site = Site(sys.argv[1])
    tests = [test_a_won_level_is_still_won_after_a_reload, test_refused_storage_still_plays_to_a_won_level,
             test_the_browser_safe_area_keeps_the_menu_buttons_clear_of_the_bottom_edge,
             test_the_address_opens_the_day_puzzle]
    passed = failed = 0
    try:
        for test in tests:
            try:
                test(site)
                passed += 1
                print("[  PASSED  ] " + test.__name__, flush=True)
            except Exception:
                failed += 1
                print("[  FAILED  ] " + test.__name__, flush=True)
                traceback.print_exc()
    finally:
        site.close()
    print("web tests: %d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
