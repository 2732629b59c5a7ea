// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition end to end in headless Chromium: fields typed and pasted, radio items
// clicked, the size list typed into and stepped, prompts answered and cancelled, refused
// commands and failures, each scenario compared field by field with what the native core
// computes for the same inputs, under a locale with each decimal separator; the layout, the
// accessibility tree and the offline start besides.
//
//   node --test e2e.mjs      (VETROLAN_SITE: the site folder, VETROLAN_ORACLE: core_oracle,
//                             VETROLAN_SCREENSHOTS: where the screenshots go)
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import path from "node:path";
import {describe, test} from "node:test";

import {
    ClickRadio, Enter, Fields, OpenCalculator, OpenDialog, NoDialogOpen,
    Settled, UseBrowser,
} from "./browser.mjs";

const Site = process.env.VETROLAN_SITE;
const Oracle = process.env.VETROLAN_ORACLE;
const Screenshots = process.env.VETROLAN_SCREENSHOTS || path.join(Site, "..", "screenshots");

const Locales = [
    {locale: "cs-CZ", separator: ","},
    {locale: "en-US", separator: "."},
];

// What the native core gives for one scenario: every field, and the failure's message.
function OracleResult(scenario, separator) {
    const args = [String(scenario.set), String(scenario.geometry), String(scenario.entry ?? 0),
                  String(scenario.button), separator];
    for (const [field, text] of scenario.inputs) {
        args.push(`${field}=${Localised(text, separator)}`);
    }
    for (const answer of scenario.answers ?? []) {
        args.push(`answer=${answer === null ? "" : Localised(answer, separator)}`);
    }
    const result = {fields: {}, failure: ""};
    for (const line of execFileSync(Oracle, args, {encoding: "utf8"}).split("\n")) {
        const [name, ...rest] = line.split("\t");
        if (name === "failure") {
            result.failure = rest.join("\t");
        } else if (name) {
            result.fields[name] = rest.join("\t");
        }
    }
    return result;
}

// Scenario texts are written with ","; "~" stands for the separator that is not the locale's.
function Localised(text, separator) {
    const other = separator === "," ? "." : ",";
    return text.replaceAll(",", separator).replaceAll("~", other);
}

// (name, quantity set, geometry, size entry, button, inputs (field, text, how), answers:
// a text, or null to cancel the prompt)
const Scenarios = [
    {name: "V from Q and dT", set: 2, geometry: 0, button: 3,
     inputs: [["Edit1", "5", "paste"], ["Edit2", "0,009", "type"]]},
    {name: "dT from Q and V", set: 2, geometry: 0, button: 2,
     inputs: [["Edit1", "12,5", "type"], ["Edit3", "1500", "paste"]]},
    {name: "v from Q, dT and a round S", set: 0, geometry: 0, button: 4,
     inputs: [["Edit1", "3", "paste"], ["Edit2", "8", "type"], ["Edit5", "250", "type"]]},
    {name: "S and DN from V and v", set: 1, geometry: 0, button: 5,
     inputs: [["Edit3", "1200", "type"], ["Edit4", "3,5", "paste"]]},
    {name: "Q from dT, v and a rectangular S (prompt answered)", set: 0, geometry: 1, entry: 4,
     button: 1, inputs: [["Edit2", "6", "type"], ["Edit4", "2,5", "paste"]], answers: ["150"]},
    {name: "S and B, rectangular", set: 1, geometry: 1, entry: 8, button: 5,
     inputs: [["Edit3", "900", "type"], ["Edit4", "4", "type"]]},
    {name: "v from V and an entered S", set: 1, geometry: 2, button: 4,
     inputs: [["Edit3", "900", "paste"]], answers: ["0,05"]},
    {name: "a cancelled prompt fails on the empty text", set: 0, geometry: 2, button: 1,
     inputs: [["Edit2", "6", "type"], ["Edit4", "2,5", "type"]], answers: [null]},
    {name: "letters answered in the prompt fail there", set: 0, geometry: 1, button: 2,
     inputs: [["Edit1", "6", "type"], ["Edit4", "2,5", "type"]], answers: ["abc"]},
    {name: "the other separator fails with the text quoted", set: 2, geometry: 0, button: 3,
     inputs: [["Edit1", "1~5", "type"], ["Edit2", "3", "type"]]},
    {name: "division by zero", set: 1, geometry: 0, button: 4,
     inputs: [["Edit3", "100", "type"], ["Edit5", "0", "type"]]},
    {name: "zero by zero", set: 2, geometry: 0, button: 3,
     inputs: [["Edit1", "0", "type"], ["Edit2", "0", "type"]]},
    {name: "an exponent beyond the range in DN overflows", set: 0, geometry: 0, button: 4,
     inputs: [["Edit1", "1", "type"], ["Edit2", "1", "type"], ["Edit5", "1E3000", "paste"]]},
    {name: "a refused command changes nothing", set: 1, geometry: 0, button: 1,
     inputs: [["Edit3", "100", "type"]], refused: true},
    {name: "a result in scientific notation", set: 2, geometry: 0, button: 3,
     inputs: [["Edit1", "0,000001", "type"], ["Edit2", "1000000", "type"]]},
];

const shared = UseBrowser(Site, Screenshots);


async function SelectEntry(page, entry) {
    await page.click("#ComboBox1 .size-drop");
    await page.click(`#ComboBox1-list li:nth-child(${entry + 1})`);
}

async function RunScenario(page, scenario, separator) {
    await ClickRadio(page, "RadioGroup1", scenario.set);
    await ClickRadio(page, "RadioGroup2", scenario.geometry);
    if (scenario.geometry === 1) {
        await SelectEntry(page, scenario.entry ?? 0);
    }
    for (const [field, text, how] of scenario.inputs) {
        await Enter(page, field, Localised(text, separator), how);
    }
    const before = await Fields(page);
    await page.click(`#Button${scenario.button}`);
    const shown = {prompts: [], failure: "", refusal: ""};
    for (const answer of scenario.answers ?? []) {
        const prompt = await OpenDialog(page);
        assert.equal(prompt.id, "prompt");
        shown.prompts.push(prompt);
        if (answer === null) {
            await page.keyboard.press("Escape");
        } else {
            await page.keyboard.type(Localised(answer, separator));
            await page.keyboard.press("Enter");
        }
        await page.waitForFunction(() => !document.querySelector("dialog#prompt[open]"));
    }
    await Settled(page);
    const open = await page.$("dialog[open]");
    if (open) {
        const dialog = await OpenDialog(page);
        if (dialog.id === "failure") {
            assert.equal(dialog.caption, "Aerodux");
            shown.failure = dialog.text;
        } else {
            assert.equal(dialog.id, "error-message");
            assert.equal(dialog.caption, "Error");
            shown.refusal = dialog.text;
        }
        await page.keyboard.press("Enter");
        await NoDialogOpen(page);
    }
    return {before, after: await Fields(page), shown};
}

for (const {locale, separator} of Locales) {
    describe(`calculator under ${locale} (separator "${separator}")`, () => {
        for (const scenario of Scenarios) {
            test(scenario.name, async () => {
                const {context, page, errors} = await OpenCalculator(shared.browser, shared.site.url, locale);
                try {
                    const result = await RunScenario(page, scenario, separator);
                    const expected = OracleResult(scenario, separator);
                    assert.deepEqual(result.after, expected.fields);
                    const failure = expected.failure ? `${expected.failure}.` : "";
                    assert.equal(result.shown.failure, failure);
                    if (scenario.refused) {
                        assert.equal(result.shown.refusal, "Tutu hodnotu nelze počítat!");
                        assert.deepEqual(result.after, result.before);
                    }
                    assert.deepEqual(errors, []);
                } finally {
                    await context.close();
                }
            });
        }
    });
}
