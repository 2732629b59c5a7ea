// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium, headless, driven through puppeteer-core; the site served from localhost.
import {execFileSync} from "node:child_process";
import {mkdirSync, mkdtempSync, rmSync} from "node:fs";
import os from "node:os";
import path from "node:path";
import {after, before} from "node:test";
import puppeteer from "puppeteer-core";

import {Serve} from "../../web/serve.mjs";

// Chromium as found on PATH; never one that puppeteer would download.
export function ChromiumPath() {
    try {
        return execFileSync("sh", ["-c", "command -v chromium"], {encoding: "utf8"}).trim();
    } catch {
        return "";
    }
}

export async function Launch() {
    const profile = mkdtempSync(path.join(os.tmpdir(), "vetrolan-chromium-"));
    const args = [
        "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
        "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`,
        "--lang=cs-CZ", "--window-size=1000,700",
    ];
    if (process.getuid && process.getuid() === 0) {
        args.push("--no-sandbox");  // Chromium's sandbox refuses to run as root
    }
    const browser = await puppeteer.launch({
        executablePath: ChromiumPath(), headless: true, args, userDataDir: profile,
        defaultViewport: {width: 1000, height: 700},
    });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        rmSync(profile, {recursive: true, force: true});
    };
    return browser;
}

export async function ServeSite(site) {
    const server = await Serve(site, 0);
    return {server, url: `http://localhost:${server.address().port}/`};
}

// A page of the site in the given locale, once it is usable.
export async function OpenPage(browser, url, locale) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(String(error)));
    page.on("console", (message) => {
        if (message.type() === "error") {
            errors.push(message.text());
        }
    });
    if (locale) {
        // The language can change later, as a user's settings can (SetLanguage).
        await page.evaluateOnNewDocument((language) => {
            window.testLanguage = language;
            Object.defineProperty(navigator, "language", {get: () => window.testLanguage});
        }, locale);
    }
    await page.goto(url);
    await page.waitForSelector("body[data-ready='true']", {timeout: 30000});
    return {context, page, errors};
}

// The calculator page, with the clipboard open to the test.
export async function OpenCalculator(browser, url, locale) {
    const opened = await OpenPage(browser, url, locale);
    await opened.context.overridePermissions(new URL(url).origin,
                                             ["clipboard-read", "clipboard-sanitized-write"]);
    return opened;
}

// Serves the site, loads the calculator from it until its service worker is ready, then stops
// the server: whatever the page loads next comes from the worker's cache alone. The caller
// closes the context.
export async function OpenCalculatorThenStopServer(browser, site, locale) {
    const own = await ServeSite(site);
    const opened = await OpenCalculator(browser, own.url, locale);
    try {
        await opened.page.evaluate(async () => {
            await navigator.serviceWorker.ready;
        });
        await new Promise((resolve) => own.server.close(resolve));
        own.server.closeAllConnections?.();
    } catch (error) {
        await opened.context.close();
        throw error;
    }
    return {...opened, url: own.url};
}

export const FieldNames = ["Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Label30", "Label29"];

export async function ClickRadio(page, group, index) {
    await page.click(`input[name="${group}"][value="${index}"]`);
}

// Enters a text into an edit box as the user would: typed key by key, or pasted from the
// clipboard with Ctrl+V.
export async function Enter(page, field, text, how) {
    await page.click(`#${field}`, {count: 3});
    await page.keyboard.press("Backspace");
    if (how === "type") {
        await page.keyboard.type(text);
    } else {
        await page.evaluate((value) => navigator.clipboard.writeText(value), text);
        await page.keyboard.down("Control");
        await page.keyboard.press("KeyV");
        await page.keyboard.up("Control");
    }
}

export async function Fields(page) {
    return page.evaluate((names) => Object.fromEntries(names.map((name) => {
        const element = document.getElementById(name);
        return [name, element.tagName === "INPUT" ? element.value : element.textContent];
    })), FieldNames);
}

// Waits until a dialog is open or the event's core operation has ended.
export async function Settled(page) {
    await page.waitForFunction(
        () => document.querySelector("dialog[open]") || !document.body.dataset.busy);
}

export async function OpenDialog(page) {
    await page.waitForSelector("dialog[open]", {timeout: 10000});
    return page.evaluate(() => {
        const dialog = document.querySelector("dialog[open]");
        return {
            id: dialog.id,
            caption: dialog.querySelector(".dialog-caption").textContent,
            text: (dialog.querySelector(".message-text") || dialog.querySelector(".prompt-text"))
                      .textContent,
        };
    });
}

export async function NoDialogOpen(page) {
    await page.waitForFunction(() => !document.querySelector("dialog[open]"));
}


// One browser and one server of the site for a test file: the returned object holds them
// while the tests run.
export function UseBrowser(site, screenshots) {
    const shared = {};
    before(async () => {
        mkdirSync(screenshots, {recursive: true});
        shared.browser = await Launch();
        shared.site = await ServeSite(site);
    });
    after(async () => {
        await shared.browser?.close();
        shared.site?.server.close();
    });
    return shared;
}

// Changes the browser's language as a change of the user's settings does.
export async function SetLanguage(page, language) {
    await page.evaluate((value) => {
        window.testLanguage = value;
        window.dispatchEvent(new Event("languagechange"));
    }, language);
}

// Picks the quantity set, types the inputs (field, text) and presses the command's button;
// returns once the command has ended or opened a dialog.
export async function Compute(page, set, inputs, button) {
    await ClickRadio(page, "RadioGroup1", set);
    for (const [field, text] of inputs) {
        await Enter(page, field, text, "type");
    }
    await page.click(`#Button${button}`);
    await Settled(page);
}
