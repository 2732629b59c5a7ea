// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium, headless, driven through puppeteer-core; the site served from localhost.
import {execFileSync} from "node:child_process";
import {mkdtempSync, rmSync} from "node:fs";
import os from "node:os";
import path from "node:path";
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
        await page.evaluateOnNewDocument((language) => {
            Object.defineProperty(navigator, "language", {get: () => language});
        }, locale);
    }
    await page.goto(url);
    await page.waitForSelector("body[data-ready='true']", {timeout: 30000});
    return {context, page, errors};
}
