// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's window in headless Chromium: the key filter, the size list's
// completion and arrow keys, the accelerators, the modal prompt, every control's place against
// the layout description, the accessibility tree, the offline start and the screenshots.
//
//   node --test window.mjs   (VETROLAN_SITE, VETROLAN_ORACLE, VETROLAN_SCREENSHOTS as e2e.mjs)
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {existsSync, readFileSync} from "node:fs";
import path from "node:path";
import {describe, test} from "node:test";

import {
    ClickRadio, Compute, Enter, Fields, NoDialogOpen, OpenCalculator,
    OpenCalculatorThenStopServer, OpenDialog,
    SetLanguage, Settled, UseBrowser,
} from "./browser.mjs";

const Site = process.env.VETROLAN_SITE;
const Oracle = process.env.VETROLAN_ORACLE;
const Screenshots = process.env.VETROLAN_SCREENSHOTS || path.join(Site, "..", "screenshots");
const Layout = JSON.parse(readFileSync(path.join(Site, "layout.json"), "utf8"));
// The layout of the page in English, as the layout's build wrote it whole (the site holds only
// its changes to the Czech one): its own where the build wrote one, the Czech one otherwise.
const EnglishLayoutFile = path.join(Site, "..", "host", "layout", "vetrolan-layout.en.json");
const EnglishLayout = existsSync(EnglishLayoutFile)
    ? JSON.parse(readFileSync(EnglishLayoutFile, "utf8")) : Layout;

// The fields as the native core computes them: quantity set, geometry, size entry, button,
// separator, then field=text and answer=text arguments.
function OracleFields(args) {
    const fields = {};
    for (const line of execFileSync(Oracle, args.map(String), {encoding: "utf8"}).split("\n")) {
        const [name, text] = line.split("\t");
        if (name && name !== "failure") {
            fields[name] = text;
        }
    }
    return fields;
}

const shared = UseBrowser(Site, Screenshots);

async function WithPage(locale, body, query = "") {
    const {context, page, errors} = await OpenCalculator(shared.browser, `${shared.site.url}${query}`,
                                                         locale);
    try {
        await body(page);
        assert.deepEqual(errors, []);
    } finally {
        await context.close();
    }
}

async function Value(page, selector) {
    return page.$eval(selector, (element) => element.value);
}

describe("key filter", () => {
    // (field, typed keys, text that stays)
    const cases = [
        ["Edit1", "12,5", "12,5"],
        ["Edit2", "1.5e3", "1.53"],
        ["Edit3", "7", ""],  // locked at start: typing changes nothing
        ["Edit4", "-3 x+4", "34"],
        ["Edit1", "€9ü§0", "90"],
        ["Edit5", "a b-1", "a b-1"],  // no filter
    ];
    for (const [field, typed, kept] of cases) {
        test(`${field}: ${JSON.stringify(typed)} leaves ${JSON.stringify(kept)}`, async () => {
            await WithPage("cs-CZ", async (page) => {
                await page.click(`#${field}`);
                await page.keyboard.type(typed);
                assert.equal(await Value(page, `#${field}`), kept);
            });
        });
    }

    // Characters that arrive as committed text (an input method, a character palette), one
    // at a time: (character, whether it stays)
    const committed = [["5", true], [",", true], ["x", false], ["\u202e", false],
                       ["\u200b", false], ["😀", false], ["𝟎", false], ["٫", false]];
    for (const [character, stays] of committed) {
        test(`committed ${JSON.stringify(character)} ${stays ? "stays" : "is dropped"}`, async () => {
            await WithPage("cs-CZ", async (page) => {
                await page.click("#Edit2");
                await page.keyboard.type("1");
                await page.keyboard.sendCharacter(character);
                await page.keyboard.type("2");
                assert.equal(await Value(page, "#Edit2"), stays ? `1${character}2` : "12");
            });
        });
    }

    test("an input method's composition of refused characters is taken back", async () => {
        await WithPage("cs-CZ", async (page) => {
            await page.click("#Edit2");
            await page.keyboard.type("1");
            const session = await page.createCDPSession();
            await session.send("Input.imeSetComposition", {text: "x5", selectionStart: 2,
                                                           selectionEnd: 2});
            await session.send("Input.insertText", {text: "x5"});
            await page.keyboard.type("2");
            assert.equal(await Value(page, "#Edit2"), "12");
        });
    });

    test("the keypad's decimal key types the locale's separator", async () => {
        for (const [locale, separator] of [["cs-CZ", ","], ["en-US", "."]]) {
            await WithPage(locale, async (page) => {
                await page.click("#Edit1");
                await page.keyboard.type("4");
                await page.keyboard.press("NumpadDecimal");
                await page.keyboard.type("5");
                assert.equal(await Value(page, "#Edit1"), `4${separator}5`);
            });
        }
    });
});

describe("size list", () => {
    async function Rectangular(page) {
        await ClickRadio(page, "RadioGroup2", 1);
        await page.click("#ComboBox1-line", {count: 3});
    }
    async function Selected(page) {
        return page.$$eval("#ComboBox1-list li",
                           (entries) => entries.findIndex((entry) => entry.ariaSelected === "true"));
    }

    // (typed, line, selected entry or -1)
    const cases = [["2", "200", 6], ["25", "250", 8], ["300", "300", -1], ["45", "450", 13]];
    for (const [typed, line, entry] of cases) {
        test(`typing ${typed} completes to ${line}`, async () => {
            await WithPage("cs-CZ", async (page) => {
                await Rectangular(page);
                await page.keyboard.type(typed);
                assert.equal(await Value(page, "#ComboBox1-line"), line);
                assert.equal(await Selected(page), entry);
            });
        });
    }

    test("the completed entry is the one the command uses", async () => {
        await WithPage("cs-CZ", async (page) => {
            await ClickRadio(page, "RadioGroup1", 1);
            await Rectangular(page);
            await page.keyboard.type("25");
            await Enter(page, "Edit3", "900", "type");
            await Enter(page, "Edit4", "4", "type");
            await page.click("#Button5");
            await Settled(page);
            assert.deepEqual(await Fields(page),
                             OracleFields([1, 1, 8, 5, ",", "Edit3=900", "Edit4=4"]));
        });
    });

    test("arrow keys step through the entries; a locked list takes no focus", async () => {
        await WithPage("cs-CZ", async (page) => {
            assert.equal(await page.$eval("#ComboBox1-line", (line) => line.disabled), true);
            await Rectangular(page);
            await page.keyboard.press("ArrowDown");
            await page.keyboard.press("ArrowDown");
            assert.equal(await Value(page, "#ComboBox1-line"), "110");
            await page.keyboard.press("ArrowUp");
            assert.equal(await Selected(page), 1);
            await page.keyboard.press("Backspace");
            assert.equal(await Selected(page), -1);
        });
    });
});

describe("accelerators and modality", () => {
    test("Alt+Y computes V, Alt+V is refused in that set, the letter alone on a button", async () => {
        await WithPage("cs-CZ", async (page) => {
            await ClickRadio(page, "RadioGroup1", 2);
            await Enter(page, "Edit1", "5", "type");
            await Enter(page, "Edit2", "7,5", "type");
            await page.keyboard.down("Alt");
            await page.keyboard.press("KeyY");
            await page.keyboard.up("Alt");
            await Settled(page);
            const expected = OracleFields([2, 0, 0, 3, ",", "Edit1=5", "Edit2=7,5"]);
            assert.deepEqual(await Fields(page), expected);
            await page.keyboard.down("Alt");
            await page.keyboard.press("KeyV");
            await page.keyboard.up("Alt");
            assert.equal((await OpenDialog(page)).text, "Tutu hodnotu nelze počítat!");
            await page.keyboard.press("Escape");
            await NoDialogOpen(page);
            await Enter(page, "Edit3", "", "type");
            await page.focus("#Button1");
            await page.keyboard.press("KeyY");
            await Settled(page);
            assert.deepEqual(await Fields(page), expected);
        });
    });

    test("nothing else starts while the prompt is open; its line takes 255 characters", async () => {
        await WithPage("cs-CZ", async (page) => {
            await ClickRadio(page, "RadioGroup2", 1);
            await Enter(page, "Edit2", "6", "type");
            await Enter(page, "Edit4", "2,5", "type");
            await page.click("#Button1");
            const prompt = await OpenDialog(page);
            assert.deepEqual(prompt, {id: "prompt", caption: "Zadání druhého rozměru",
                                      text: "Zadejte hodnotu druhého rozměru potrubí [mm]"});
            await page.keyboard.down("Alt");
            for (const key of ["KeyQ", "KeyT", "KeyS"]) {
                await page.keyboard.press(key);
            }
            await page.keyboard.up("Alt");
            await page.mouse.click(560, 120);  // Button2, under the modal prompt
            await page.keyboard.type("1".repeat(300));
            assert.equal((await Value(page, "#prompt-input")).length, 255);
            await page.click("#prompt-input", {count: 3});
            await page.keyboard.type("150");
            await page.keyboard.press("Enter");
            await Settled(page);
            assert.equal(await page.$("dialog[open]"), null);
            assert.deepEqual(await Fields(page),
                             OracleFields([0, 1, 0, 1, ",", "Edit2=6", "Edit4=2,5", "answer=150"]));
        });
    });
});

describe("decimal separator", () => {
    test("a change of the language applies to the next command", async () => {
        await WithPage("cs-CZ", async (page) => {
            await Compute(page, 2, [["Edit1", "2,5"], ["Edit2", "4"]], 3);
            const comma = await Fields(page);
            assert.deepEqual(comma, OracleFields([2, 0, 0, 3, ",", "Edit1=2,5", "Edit2=4"]));
            await SetLanguage(page, "en-US");
            await Enter(page, "Edit1", "2.5", "type");
            await page.click("#Button3");
            await Settled(page);
            assert.deepEqual(await Fields(page),
                             OracleFields([2, 0, 0, 3, ".", "Edit1=2.5", "Edit2=4",
                                           `Edit3=${comma.Edit3}`]));
        });
    });
});

// The Tab key visits the controls in the layout's order, passing over the locked size list
// but not over a read-only edit box; within a radio group it lands on the selected item.
describe("tab order", () => {
    const inTabOrder = Layout.controls.filter((control) => control.tabIndex !== null)
                           .sort((a, b) => a.tabIndex - b.tabIndex)
                           .map((control) => control.name);

    async function Visited(page, count) {
        await page.focus("#Edit1");
        const visited = [];
        for (let step = 0; step < count; step++) {
            visited.push(await page.evaluate(() => {
                const focus = document.activeElement;
                return focus.type === "radio" ? `${focus.name}:${focus.value}`
                                              : focus.closest("[data-control]").dataset.control;
            }));
            await page.keyboard.press("Tab");
        }
        return visited;
    }

    // (geometry, the controls passed over, the selected radio items)
    const cases = [[0, ["ComboBox1"], ["RadioGroup1:0", "RadioGroup2:0"]],
                   [1, [], ["RadioGroup1:0", "RadioGroup2:1"]]];
    for (const [geometry, passed, radios] of cases) {
        test(`with geometry ${geometry}`, async () => {
            await WithPage("cs-CZ", async (page) => {
                await ClickRadio(page, "RadioGroup2", geometry);
                const expected = inTabOrder.filter((name) => !passed.includes(name))
                                     .map((name) => name.startsWith("RadioGroup")
                                                        ? radios[Number(name.at(-1)) - 1] : name);
                assert.deepEqual(await Visited(page, expected.length), expected);
            });
        });
    }
});

// The client area as the reference desktop shows the window: the fixed outer size less its
// frame; the controls anchored to the right and bottom move by the difference to the laid-out
// client area.
const Frame = Layout.form.referenceFrame;
const Client = {width: Layout.form.outerWidth - Frame.left - Frame.right,
                height: Layout.form.outerHeight - Frame.top - Frame.bottom};
const Growth = {width: Client.width - Layout.form.clientWidth,
                height: Client.height - Layout.form.clientHeight};

function ShownPlace(control) {
    const anchored = control.anchor === "rightBottom";
    return {left: control.left + (anchored ? Growth.width : 0),
            top: control.top + (anchored ? Growth.height : 0)};
}

// Every control stands where the layout description puts it: its left and top edges, and
// its size where the layout fixes it, within a pixel.
describe("layout", () => {
    test("the panel is the desktop's client area; the right divider meets the line beside it", async () => {
        await WithPage("cs-CZ", async (page) => {
            const rects = await page.evaluate(() => Object.fromEntries(
                ["Form1", "Bevel1", "Bevel3"].map((id) => {
                    const {left, top, width, height} =
                        document.querySelector(`#${id}, [data-control="${id}"]`).getBoundingClientRect();
                    return [id, {left, top, width, height}];
                })));
            assert.deepEqual({width: rects.Form1.width, height: rects.Form1.height}, Client);
            // Openbox's frame of 1 px at the sides and bottom and a 20 px title bar.
            assert.deepEqual(Client, {width: 858, height: 409});
            // The divider's shadow is the column just left of where the lower line begins.
            assert.equal(rects.Bevel1.left + 1, rects.Bevel3.left);
            assert.equal(rects.Bevel1.top + rects.Bevel1.height, rects.Form1.top + Client.height - 7);
        });
    });

    // (address, the layout that the page shows there)
    for (const [query, layout] of [["", Layout], ["?lang=en", EnglishLayout]]) {
        test(`every control at its place (${query || "Czech"})`, async () => {
            await WithPage("cs-CZ", async (page) => {
                const places = await page.evaluate(() => {
                    const origin = document.getElementById("Form1").getBoundingClientRect();
                    return Object.fromEntries([...document.querySelectorAll("[data-control]")].map(
                        (element) => {
                            const rect = element.getBoundingClientRect();
                            return [element.dataset.control,
                                    {left: rect.left - origin.left, top: rect.top - origin.top,
                                     right: rect.right - origin.left, width: rect.width,
                                     height: rect.height}];
                        }));
                });
                for (const control of layout.controls) {
                    const place = places[control.name];
                    assert.ok(place, `${control.name} is on the page`);
                    const near = (actual, expected, what) => assert.ok(
                        Math.abs(actual - expected) <= 1,
                        `${control.name} ${what}: ${actual} instead of ${expected}`);
                    const shown = ShownPlace(control);
                    if (control.alignment === "right") {
                        near(place.right, shown.left + control.width, "right edge");
                    } else {
                        near(place.left, shown.left, "left");
                    }
                    near(place.top, shown.top, "top");
                    if (!control.autoSize) {
                        near(place.width, control.width, "width");
                        near(place.height, control.height, "height");
                    }
                }
            }, query);
        });
    }
});

// The accessibility tree as Chromium gives it to assistive technologies: every control named
// as the desktop names it, with its role; the locked fields read-only.
describe("accessibility", () => {
    const Named = [
        ["textbox", "Výkon Q [kW]"], ["textbox", "Rozdíl teplot dT [K]"],
        ["textbox", "Průtok V [m³/h]"], ["textbox", "Rychlost v [m/s]"],
        ["textbox", "Průměr DN [mm]"], ["combobox", "Rozměry A [mm]"],
        ["button", ">> Vypočti Q"], ["button", ">> Vypočti dT"], ["button", ">> Vypočti V"],
        ["button", ">> Vypočti v"], ["button", ">> Vypočti S"], ["button", "Rozpis úseků…"],
        ["radiogroup", "Veličiny pro výpočty"], ["radiogroup", "Geometrie rozvodu"],
        ["radio", "Q, dT, v, S"], ["radio", "V, v, S"], ["radio", "Q, dT, V"],
        ["radio", "Kruhová"], ["radio", "Obdélníková"], ["radio", "Zadávat plochou"],
        ["status", "Plocha S [m²]"], ["status", "Nejmenší druhý rozměr rozvodu B [mm]"],
        ["image", "dT = Q / (3600 · S · v · c · ρ)"], ["image", "S = V / (3600 · v)"],
        ["image", "V = Q / (ρ · c · dT)"],
    ];

    async function Tree(page) {
        const session = await page.createCDPSession();
        const {nodes} = await session.send("Accessibility.getFullAXTree");
        return nodes.filter((node) => !node.ignored).map((node) => ({
            role: node.role?.value, name: node.name?.value,
            readonly: (node.properties || []).some(
                (property) => property.name === "readonly" && property.value.value),
            value: node.value?.value,
        }));
    }

    test("every control named, the locked V read-only, the results as text", async () => {
        await WithPage("cs-CZ", async (page) => {
            await Compute(page, 1, [["Edit3", "1200"], ["Edit4", "3,5"]], 5);
            const tree = await Tree(page);
            for (const [role, name] of Named) {
                assert.ok(tree.some((node) => node.role === role && node.name === name),
                          `${role} "${name}"`);
            }
            const locked = tree.filter((node) => node.role === "textbox" && node.readonly);
            assert.deepEqual(locked.map((node) => node.name).sort(),
                             ["Rozdíl teplot dT [K]", "Výkon Q [kW]"]);
            const area = OracleFields([1, 0, 0, 5, ",", "Edit3=1200", "Edit4=3,5"]).Label30;
            assert.ok(tree.some((node) => node.role === "StaticText" && node.name === area),
                      `the area ${area} as text`);
        });
    });

    test("the prompt and the failure box are dialogs with their captions", async () => {
        await WithPage("cs-CZ", async (page) => {
            await ClickRadio(page, "RadioGroup2", 2);
            await page.click("#Button1");
            await OpenDialog(page);
            let tree = await Tree(page);
            assert.ok(tree.some((node) => node.role === "dialog" && node.name === "Zadání plochy"));
            assert.ok(tree.some((node) => node.role === "textbox" &&
                                          node.name === "Zadejte velikost plochy potrubí [m2]"));
            await page.keyboard.press("Escape");
            await page.waitForSelector("dialog#failure[open]");
            tree = await Tree(page);
            assert.ok(tree.some((node) => node.role === "alertdialog" && node.name === "Aerodux"));
        });
    });
});

// The error message and the failure box laid out as their desktop counterparts: both with the
// critical icon; the error message by its rules in dialog units with OK centred, the failure box
// as the desktop's standard message box with its one button at the bottom right.
describe("dialogs", () => {
    // The places of the open dialog's parts relative to its client area (below the title bar).
    async function Parts(page) {
        return page.evaluate(() => {
            const dialog = document.querySelector("dialog[open]");
            const body = dialog.querySelector(".dialog-body").getBoundingClientRect();
            const Place = (element) => {
                const rect = element.getBoundingClientRect();
                return {left: rect.left - body.left, top: rect.top - body.top,
                        right: body.right - rect.right, bottom: body.bottom - rect.bottom,
                        width: rect.width, height: rect.height};
            };
            const icon = dialog.querySelector(".error-icon");
            return {
                body: {width: body.width, height: body.height, left: body.left, top: body.top},
                icon: icon && Place(icon),
                text: Place(dialog.querySelector(".message-text")),
                fontSize: getComputedStyle(dialog.querySelector(".message-text")).fontSize,
                buttons: [...dialog.querySelectorAll(".dialog-button")].map(Place),
            };
        });
    }

    const Whole = (value) => Number.isInteger(value);

    test("the failure box: the icon at the top left, the text beside it, OK at the bottom right", async () => {
        const rules = Layout.dialogs.failureBox;
        await WithPage("cs-CZ", async (page) => {
            await ClickRadio(page, "RadioGroup2", 1);
            await page.click("#Button2");
            await OpenDialog(page);
            await page.keyboard.type("abc");
            await page.keyboard.press("Enter");
            await page.waitForSelector("dialog#failure[open]");
            const parts = await Parts(page);
            assert.ok(parts.icon, "the failure box shows the error icon");
            assert.deepEqual([parts.icon.left, parts.icon.top, parts.icon.width, parts.icon.height],
                             [rules.margin, rules.margin, rules.iconSize, rules.iconSize]);
            assert.deepEqual([parts.text.left, parts.text.top],
                             [rules.margin + rules.iconSize + rules.iconTextSpace, rules.margin]);
            assert.equal(parts.fontSize, `${Math.round(rules.fontPoints * 96 / 72)}px`);
            assert.equal(parts.buttons.length, 1);
            const [ok] = parts.buttons;
            assert.deepEqual([ok.right, ok.bottom, ok.height], [rules.margin, rules.margin, rules.buttonHeight]);
            assert.ok(ok.width >= rules.buttonWidth);
            const above = Math.max(parts.icon.top + parts.icon.height, parts.text.top + parts.text.height);
            assert.equal(ok.top, above + rules.iconButtonSpace);
            assert.ok(parts.text.right >= rules.margin);
            assert.ok(Object.values(parts.body).every(Whole), JSON.stringify(parts.body));
            await page.keyboard.press("Enter");
            await NoDialogOpen(page);
        });
    });

    test("the error message: the icon beside the text, OK centred below", async () => {
        const rules = Layout.dialogs.errorMessage;
        await WithPage("cs-CZ", async (page) => {
            await page.keyboard.down("Alt");
            await page.keyboard.press("KeyY");
            await page.keyboard.up("Alt");
            await page.waitForSelector("dialog#error-message[open]");
            const parts = await Parts(page);
            assert.ok(parts.icon, "the error message shows the error icon");
            assert.equal(parts.icon.width, rules.iconSize);
            assert.ok(parts.text.left > parts.icon.left + parts.icon.width);
            assert.equal(parts.buttons.length, 1);
            const [ok] = parts.buttons;
            assert.equal(ok.left, Math.floor((parts.body.width - ok.width) / 2));
            assert.ok(Object.values(parts.body).every(Whole), JSON.stringify(parts.body));
            assert.ok(Whole(ok.left) && Whole(parts.text.width));
            await page.keyboard.press("Enter");
            await NoDialogOpen(page);
        });
    });
});

describe("offline", () => {
    test("after the first load the page loads and computes with the server stopped", async () => {
        const {context, page, errors} =
            await OpenCalculatorThenStopServer(shared.browser, Site, "cs-CZ");
        try {
            await page.reload();
            await page.waitForSelector("body[data-ready='true']", {timeout: 30000});
            await Compute(page, 2, [["Edit1", "5"], ["Edit2", "0,009"]], 3);
            assert.deepEqual(await Fields(page),
                             OracleFields([2, 0, 0, 3, ",", "Edit1=5", "Edit2=0,009"]));
            assert.deepEqual(errors, []);
        } finally {
            await context.close();
        }
    });
});

describe("screenshots", () => {
    test("the page, the prompt and the failure box", async () => {
        await WithPage("cs-CZ", async (page) => {
            const window = {x: 0, y: 0, ...Client};
            await page.screenshot({path: path.join(Screenshots, "page.png"), clip: window});
            await ClickRadio(page, "RadioGroup2", 1);
            await page.click("#Button2");
            await OpenDialog(page);
            await page.screenshot({path: path.join(Screenshots, "prompt.png")});
            await page.keyboard.type("abc");
            await page.keyboard.press("Enter");
            await page.waitForSelector("dialog#failure[open]");
            await page.screenshot({path: path.join(Screenshots, "failure.png")});
            await page.keyboard.press("Enter");
            await NoDialogOpen(page);
        });
    });
});
