// SPDX-License-Identifier: GPL-3.0-or-later
// The page's languages in headless Chromium: the catalogues of the page's texts have the same
// keys and values in every language; the address chooses the language of the page's texts,
// the window's layout and the core's texts (compared with the native core in that language),
// and any other address shows Czech as it stands; the English page shows no Czech text but the
// schedule file's words; the language switch below the window works with the keyboard and asks
// before it loses unsaved changes of the schedule; screenshots of the page in English.
//
//   node --test language.mjs   (VETROLAN_SITE, VETROLAN_SCHEDULE_ORACLE, VETROLAN_SCREENSHOTS)
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {existsSync, mkdtempSync, readFileSync, readdirSync, rmSync} from "node:fs";
import os from "node:os";
import path from "node:path";
import {describe, test} from "node:test";

import {
    Enter, NoDialogOpen, OpenCalculator, OpenCalculatorThenStopServer, OpenDialog, Settled, UseBrowser,
} from "./browser.mjs";

const Site = process.env.VETROLAN_SITE;
const Oracle = process.env.VETROLAN_SCHEDULE_ORACLE;
const Screenshots = process.env.VETROLAN_SCREENSHOTS || path.join(Site, "..", "screenshots");
const Sources = new URL("../../web/site/", import.meta.url).pathname;

const Catalogues = Object.fromEntries(
    readdirSync(path.join(Site, "lang")).filter((file) => file.endsWith(".json")).map(
        (file) => [path.basename(file, ".json"),
                   JSON.parse(readFileSync(path.join(Site, "lang", file), "utf8"))]));

// The window's layout that the page in a language shows: its own where the layout's build
// wrote one (whole, beside the site, which holds only its changes to the Czech one).
function LayoutOf(language) {
    const own = path.join(Site, "..", "host", "layout", `vetrolan-layout.${language}.json`);
    return JSON.parse(readFileSync(existsSync(own) ? own : path.join(Site, "layout.json"), "utf8"));
}

// The native core's column headings in a language: the schedule's, then the items'.
function OracleHeadings(language) {
    return execFileSync(Oracle, [",", "--language", language, "--headings"], {encoding: "utf8"})
        .replace(/\n$/, "").split("\n");
}

const Placeholders = (text) => [...text.matchAll(/\{(\w+)\}/g)].map((match) => match[1]).sort();

// A text made from a catalogue's template: the template's words with anything in the values.
function TemplatePattern(template) {
    const parts = template.split(/\{\w+\}/).map((part) => part.replace(/[.*+?^${}()|[\]\\]/g, "\\$&"));
    return new RegExp(`^${parts.join(".+")}$`, "s");
}

const CzechLetters = /[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]/;

// The words of four letters or more of the program's Czech texts (the core's catalogue's and
// the desktop's) that none of its English texts has: a Czech text left in the English page
// without a Czech letter ("Zadejte …") still has one of them.
const Root = new URL("../../", import.meta.url).pathname;
function Words(texts) {
    return new Set(texts.flatMap((text) => text.toLowerCase().match(/\p{L}{4,}/gu) || []));
}
function CatalogueTexts() {
    const czech = [];
    const english = [];
    const po = readFileSync(path.join(Root, "core", "text", "en.po"), "utf8");
    for (const entry of po.split(/\n\s*\n/)) {
        const parts = entry.split(/^msgstr /m);
        const quoted = (part) => [...part.matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((m) => m[1]).join("");
        if (parts.length === 2 && /^msgid /m.test(parts[0])) {
            czech.push(quoted(parts[0].slice(parts[0].search(/^msgid /m))));
            english.push(quoted(parts[1]));
        }
    }
    const ts = readFileSync(path.join(Root, "ui", "translations", "vetrolan_en.ts"), "utf8");
    czech.push(...[...ts.matchAll(/<source>([^<]*)<\/source>/g)].map((m) => m[1]));
    english.push(...[...ts.matchAll(/<translation>([^<]*)<\/translation>/g)].map((m) => m[1]));
    return {czech, english};
}
const CzechOnlyWords = (() => {
    const {czech, english} = CatalogueTexts();
    const englishWords = Words([...english, ...Object.values(Catalogues.en)]);
    return new Set([...Words(czech)].filter((word) => !englishWords.has(word)));
})();

const shared = UseBrowser(Site, Screenshots);

async function WithPage(query, body) {
    const {context, page, errors} = await OpenCalculator(shared.browser, `${shared.site.url}${query}`,
                                                         "cs-CZ");
    try {
        await body(page, context);
        assert.deepEqual(errors, []);
    } finally {
        await context.close();
    }
}

async function Command(page, command) {
    await page.click(`[data-command="${command}"]`);
    await Settled(page);
}

describe("catalogues of the page's texts", () => {
    test("every language has every key, with the same values filled in, none empty", () => {
        const languages = Object.keys(Catalogues).sort();
        assert.ok(languages.includes("cs") && languages.includes("en"), languages.join(" "));
        const keys = Object.keys(Catalogues.cs).sort();
        for (const language of languages) {
            const catalogue = Catalogues[language];
            assert.deepEqual(Object.keys(catalogue).sort(), keys, `the keys of ${language}`);
            for (const key of keys) {
                assert.equal(typeof catalogue[key], "string", `${language} ${key}`);
                assert.ok(catalogue[key].trim(), `${language} ${key} is empty`);
                assert.deepEqual(Placeholders(catalogue[key]), Placeholders(Catalogues.cs[key]),
                                 `the values in ${language} ${key}`);
            }
        }
    });

    test("the language switch links to every catalogue's language, and the page's keys exist", () => {
        const page = readFileSync(path.join(Sources, "index.html"), "utf8");
        const linked = [...page.matchAll(/hreflang="([^"]+)"/g)].map((match) => match[1]).sort();
        assert.deepEqual(linked, Object.keys(Catalogues).sort());
        const sources = readdirSync(Sources).filter((file) => file.endsWith(".js"));
        const named = sources.flatMap((file) => [
            ...readFileSync(path.join(Sources, file), "utf8").matchAll(/\bT\("([^"]+)"/g)]
            .map((match) => match[1]));
        assert.ok(named.length > 10, `${named.length} keys named`);
        for (const key of named) {
            assert.ok(key in Catalogues.cs, `no text for "${key}"`);
        }
    });
});

// (address, the language it shows)
const Addresses = [["", "cs"], ["?lang=cs", "cs"], ["?lang=en", "en"], ["?lang=xx", "cs"],
                   ["?lang=EN", "cs"], ["?lang=", "cs"], ["?view=1&lang=en", "en"]];

describe("the address chooses the language", () => {
    for (const [query, language] of Addresses) {
        test(`"${query}" shows ${language}`, async () => {
            await WithPage(query, async (page) => {
                const catalogue = Catalogues[language];
                const layout = LayoutOf(language);
                const button = layout.controls.find((control) => control.name === "Button6");
                await page.click("#Button6");
                const shown = await page.evaluate(() => ({
                    search: window.location.search,
                    lang: document.documentElement.lang,
                    description: document.querySelector('meta[name="description"]').content,
                    opener: document.getElementById("Button6").getAttribute("aria-label"),
                    heading: document.querySelector(".schedule-heading").textContent,
                    add: document.querySelector('[data-command="add"]').textContent,
                    links: [...document.querySelectorAll("#Languages a:not([hidden])")].map(
                        (link) => link.href),
                    headings: [...document.querySelectorAll("#ScheduleTable th, #ScheduleItemsTable th")]
                                  .map((cell) => cell.textContent),
                }));
                assert.equal(shown.search, query);  // an unknown language is left as it stands
                assert.equal(shown.lang, language);
                assert.deepEqual(
                    [shown.description, shown.heading, shown.add],
                    [catalogue["page.description"], catalogue["schedule.title"], catalogue["schedule.add"]]);
                assert.equal(shown.opener, button.text.replace("&", ""));
                // a link to the same address in each other language, none to this one
                const others = Object.keys(Catalogues).filter((code) => code !== language);
                assert.deepEqual(shown.links.map((link) => new URL(link).searchParams.get("lang")), others);
                for (const link of shown.links) {
                    assert.equal(new URL(link).pathname, "/");
                    if (query.includes("view=1")) {
                        assert.equal(new URL(link).searchParams.get("view"), "1");
                    }
                }
                assert.deepEqual(shown.headings, OracleHeadings(language));
            });
        });
    }
});

// The English page's texts that are in another language on purpose. (selector, why)
const NotEnglish = [['[lang]:not([lang="en"])', "a language's own name in the language switch"]];

// The words of the schedule file, Czech in every language: the shapes, the materials and the
// typed roughness, and the names of the local-loss items' notation; the cells show them and
// the messages quote them so.
const FileWords = ["pozinkovaný plech, spirálně vinutý", "pozinkovaný plech", "nerezová ocel",
                   "ohebná hadice", "obdélníkový", "kruhový", "vlastní k", "odbočka", "průchod",
                   "rozšíření", "zúžení", "výstup", "segmentové", "sání", "mřížka"];

// A text without the words that may stay Czech in it.
function WithoutCzechByDesign(text) {
    let rest = text;
    for (const word of FileWords) {
        rest = rest.replaceAll(word, "");
    }
    return rest;
}

// Every text of the page that a person or an assistive technology gets: the text of each
// element and its names, descriptions and placeholders, with the element's selector left out
// when it is in one of the given ones.
async function PageTexts(page, excluded) {
    return page.evaluate((skipped) => {
        const texts = [document.title];
        for (const element of document.querySelectorAll("body *")) {
            if (skipped.some((selector) => element.closest(selector))) {
                continue;
            }
            for (const node of element.childNodes) {
                if (node.nodeType === Node.TEXT_NODE && node.textContent.trim()) {
                    texts.push(node.textContent);
                }
            }
            for (const name of ["aria-label", "title", "placeholder", "alt"]) {
                if (element.getAttribute(name)) {
                    texts.push(element.getAttribute(name));
                }
            }
            if (element.tagName === "INPUT" && element.type !== "text") {
                texts.push(element.value);
            }
        }
        return [...texts, document.querySelector('meta[name="description"]').content];
    }, excluded);
}

// The English page with the schedule open, a section in it sized to a v max (so that the
// status line reports), each kind of item chosen once (so that every parameter's name was
// shown) and the printout built; the parameters' names shown.
async function EnglishSchedule(page) {
    await page.click("#Button6");
    await Command(page, "add");
    await page.type("#ScheduleMaxVelocity", "5");
    await Command(page, "sizeAll");
    await page.click('#ScheduleTable tr[data-row="0"] input');
    await Settled(page);
    const choices = await page.$$eval("#ScheduleItemChoice option", (options) => options.length);
    const names = [];
    for (let choice = 0; choice < choices; choice++) {
        await page.select("#ScheduleItemChoice", String(choice));
        names.push(...await page.$$eval(".items-parameters input", (inputs) => inputs.map(
            (input) => [input.labels[0].textContent, input.getAttribute("aria-label"),
                        Boolean(input.placeholder)])));
    }
    await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
    return names;
}

describe("the English page", () => {
    const English = Catalogues.en;

    test("shows every text in English, none with Czech letters but the file's words", async () => {
        await WithPage("?lang=en", async (page) => {
            const parameters = await EnglishSchedule(page);
            // the core's choices of items and their values' names, typed ζ and components too
            const choices = await page.$$eval("#ScheduleItemChoice option",
                                              (options) => options.map((option) => option.textContent));
            assert.ok(choices.includes("Coefficient ζ at the upstream section’s pressure"), choices.join("|"));
            assert.deepEqual([...choices, ...parameters.map(([label]) => label)].filter(
                (text) => CzechLetters.test(text)), [], "the core's items in English");
            const texts = await PageTexts(page, NotEnglish.map(([selector]) => selector));
            const czech = texts.filter((text) => CzechLetters.test(WithoutCzechByDesign(text)));
            assert.deepEqual(czech, [], "texts with Czech letters");
            assert.ok(CzechOnlyWords.has("zadejte"), "the Czech texts' own words are known");
            const czechWords = texts.filter((text) => [...Words([WithoutCzechByDesign(text)])]
                                                .some((word) => CzechOnlyWords.has(word)));
            assert.deepEqual(czechWords, [], "texts with words of the Czech texts");
            // the catalogue's texts are the ones shown: each plain one somewhere on the page
            const all = await PageTexts(page, []);
            const elsewhere = ["update.ready", "update.load", "languages.question", "languages.switch",
                               "languages.stay", "schedule.fileName", "print.dateLocale"];
            for (const [key, text] of Object.entries(English)) {
                if (!elsewhere.includes(key) && Placeholders(text).length === 0) {
                    assert.ok(all.includes(text), `"${text}" (${key}) is not on the page`);
                }
            }
            // the templates around the core's texts, with their own words in English
            const shown = await page.evaluate(() => ({
                heading: document.getElementById("ScheduleItemsHeading").textContent,
                air: document.querySelectorAll(".schedule-printout > p")[1].textContent,
                printed: [...document.querySelectorAll(".schedule-printout h2, .schedule-printout h3")]
                             .map((heading) => heading.textContent),
                section: document.querySelector(".items-printout th").textContent,
            }));
            assert.match(shown.heading, TemplatePattern(English["items.heading"]));
            assert.match(shown.air, TemplatePattern(English["print.air"]));
            assert.deepEqual(shown.printed, [English["schedule.title"], English["print.items"]]);
            assert.equal(shown.section, English["print.section"]);
            assert.ok(parameters.some(([, , withDefault]) => withDefault), "a parameter with a default");
            for (const [label, name, withDefault] of parameters) {
                assert.match(label, TemplatePattern(English["items.parameter"]));
                const key = withDefault ? "items.parameterDefaultName" : "items.parameterName";
                assert.match(name, TemplatePattern(English[key]));
            }
        });
    });

    test("loads in English offline once the site is cached", async () => {
        const {context, page, errors, url} =
            await OpenCalculatorThenStopServer(shared.browser, Site, "cs-CZ");
        try {
            await page.goto(`${url}?lang=en`);
            await page.waitForSelector("body[data-ready='true']", {timeout: 30000});
            await page.click("#Button6");
            assert.deepEqual(await page.evaluate(() => [document.documentElement.lang,
                document.querySelector('[data-command="add"]').textContent]),
                             ["en", English["schedule.add"]]);
            assert.deepEqual(errors, []);
        } finally {
            await context.close();
        }
    });

    test("saves the schedule under its English name", async () => {
        await WithPage("?lang=en", async (page, context) => {
            const downloads = mkdtempSync(path.join(os.tmpdir(), "vetrolan-downloads-"));
            try {
                const session = await shared.browser.target().createCDPSession();
                await session.send("Browser.setDownloadBehavior", {
                    behavior: "allow", downloadPath: downloads, browserContextId: context.id});
                await page.click("#Button6");
                await Command(page, "add");
                await Command(page, "save");
                const file = path.join(downloads, English["schedule.fileName"]);
                for (let wait = 0; wait < 100 && !existsSync(file); wait++) {
                    await new Promise((resolve) => setTimeout(resolve, 50));
                }
                assert.deepEqual(readdirSync(downloads), [English["schedule.fileName"]]);
            } finally {
                rmSync(downloads, {recursive: true, force: true});
            }
        });
    });

    test("refuses the schedule's settings and targets in the core's English", async () => {
        await WithPage("?lang=en", async (page) => {
            await page.click("#Button6");
            await Command(page, "add");
            // (the line typed into and left with Tab, or a command; what the box says)
            const refusals = [
                [["ScheduleAltitude", "20000"], "The state of the air cannot be found at a " +
                                                "temperature of 20 °C and an altitude of 20000 m."],
                [["ScheduleExcessLimit", "-1"], "The excess limit must not be negative."],
                ["sizeAll", "Enter a positive highest velocity v max, a highest pressure loss R max, or both."],
            ];
            for (const [what, message] of refusals) {
                if (Array.isArray(what)) {
                    await Enter(page, what[0], what[1], "type");
                    await page.keyboard.press("Tab");
                } else {
                    await page.click(`[data-command="${what}"]`);
                }
                const warning = await OpenDialog(page);
                assert.equal(warning.text, message);
                await page.keyboard.press("Enter");
                await Settled(page);
            }
        });
    });

    test("screenshots: the window with the switch, the schedule and the question", async () => {
        await WithPage("?lang=en", async (page) => {
            const below = await page.$eval("#Languages", (nav) => nav.getBoundingClientRect().bottom);
            await page.screenshot({path: path.join(Screenshots, "page-en.png"),
                                   clip: {x: 0, y: 0, width: 900, height: Math.ceil(below) + 4}});
            await EnglishSchedule(page);
            await page.screenshot({path: path.join(Screenshots, "schedule-en.png"), fullPage: true});
            await page.focus('#Languages a[hreflang="cs"]');
            await page.keyboard.press("Enter");
            await OpenDialog(page);
            await page.screenshot({path: path.join(Screenshots, "question-en.png")});
            await page.keyboard.press("Escape");
            await NoDialogOpen(page);
        });
    });
});

describe("the language switch", () => {
    // The link's role and name in Chromium's accessibility tree, with its landmark's.
    async function Named(page) {
        const session = await page.createCDPSession();
        const {nodes} = await session.send("Accessibility.getFullAXTree");
        return nodes.filter((node) => !node.ignored && ["link", "navigation"].includes(node.role?.value))
            .map((node) => [node.role.value, node.name?.value]);
    }

    async function Navigated(page, press) {
        await Promise.all([page.waitForNavigation(), press()]);
        await page.waitForSelector("body[data-ready='true']", {timeout: 30000});
        return page.evaluate(() => [window.location.search, document.documentElement.lang]);
    }

    test("Tab after the window reaches it and Enter loads the page in English", async () => {
        const layout = LayoutOf("cs");
        const last = layout.controls.filter((control) => control.tabIndex !== null)
                         .sort((a, b) => a.tabIndex - b.tabIndex).at(-1);
        await WithPage("", async (page) => {
            const names = await Named(page);
            assert.ok(names.some(([role, name]) => role === "navigation" && name === Catalogues.cs["languages.name"]),
                      JSON.stringify(names));
            assert.ok(names.some(([role, name]) => role === "link" && name === "English"), JSON.stringify(names));
            await page.focus(`[data-control="${last.name}"] input, [data-control="${last.name}"]`);
            await page.keyboard.press("Tab");
            assert.equal(await page.evaluate(() => document.activeElement.hreflang), "en");
            assert.deepEqual(await Navigated(page, () => page.keyboard.press("Enter")), ["?lang=en", "en"]);
            assert.ok((await Named(page)).some(([role, name]) => role === "link" && name === "Česky"));
        });
    });

    test("unsaved changes: asked first; Esc stays, the answer switches; saved: no question", async () => {
        const English = Catalogues.en;
        await WithPage("?lang=en", async (page, context) => {
            const downloads = mkdtempSync(path.join(os.tmpdir(), "vetrolan-downloads-"));
            const session = await shared.browser.target().createCDPSession();
            await session.send("Browser.setDownloadBehavior",
                               {behavior: "allow", downloadPath: downloads, browserContextId: context.id});
            const rows = () => page.$$eval("#ScheduleTable tr[data-row]", (lines) => lines.length);
            try {
                await page.click("#Button6");
                await Command(page, "add");
                await page.focus('#Languages a[hreflang="cs"]');
                await page.keyboard.press("Enter");
                assert.deepEqual(await OpenDialog(page),
                                 {id: "question", caption: English["schedule.title"],
                                  text: English["languages.question"]});
                assert.deepEqual(await page.$$eval("#question .dialog-button", (buttons) => buttons.map(
                    (button) => [button.textContent, button === document.activeElement])),
                                 [[English["languages.switch"], false], [English["languages.stay"], true]]);
                await page.keyboard.press("Escape");
                await NoDialogOpen(page);
                assert.equal(await page.evaluate(() => window.location.search), "?lang=en");
                assert.equal(await rows(), 1);
                await page.keyboard.press("Enter");  // the link has the focus again
                await OpenDialog(page);
                await page.keyboard.down("Shift");
                await page.keyboard.press("Tab");
                await page.keyboard.up("Shift");
                assert.deepEqual(await Navigated(page, () => page.keyboard.press("Enter")), ["?lang=cs", "cs"]);
                // the page in Czech starts anew; once saved, the schedule switches without a question
                await page.click("#Button6");
                assert.equal(await rows(), 0);
                await Command(page, "add");
                await Command(page, "save");
                await page.focus('#Languages a[hreflang="en"]');
                assert.deepEqual(await Navigated(page, () => page.keyboard.press("Enter")), ["?lang=en", "en"]);
            } finally {
                rmSync(downloads, {recursive: true, force: true});
            }
        });
    });
});
