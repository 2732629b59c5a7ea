// SPDX-License-Identifier: GPL-3.0-or-later
// A new version of the site reaches a user on a plain static host: the site is built, served
// by Python's http.server (Last-Modified, no Cache-Control, as many hosts serve files) and
// loaded; then rebuilt with a change. The open page tells the user that a new version is
// ready, and after the user accepts it the page is the new version, fetched past the HTTP
// cache; the service worker has deleted its old cache and no other cache of the origin.
//
//   node --test update.mjs   (VETROLAN_SITE: the built site beside the module's build)
import assert from "node:assert/strict";
import {execFileSync, spawn} from "node:child_process";
import {cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, utimesSync, writeFileSync}
    from "node:fs";
import os from "node:os";
import path from "node:path";
import {after, before, test} from "node:test";

import {Launch} from "./browser.mjs";

const Site = process.env.VETROLAN_SITE;
const Root = new URL("../..", import.meta.url).pathname;
const Module = path.join(Site, "..", "web", "vetrolan.mjs");
const Day = 24 * 60 * 60;

// Writes the site from the given sources as the build does; every file dated as built then.
function Assemble(sources, site, secondsAgo) {
    execFileSync("cmake", [
        `-DSITE=${site}`, `-DSOURCES=${sources}`, `-DRESOURCES=${path.join(Root, "resources")}`,
        `-DMODULE=${Module}`,
        `-DLAYOUT=${path.join(Site, "..", "host", "layout", "vetrolan-layout.json")}`,
        `-DFONTS=${path.join(Site, "fonts")}`, "-P",
        path.join(Root, "web", "assemble_site.cmake"),
    ]);
    const date = Date.now() / 1000 - secondsAgo;
    for (const file of readdirSync(site, {recursive: true})) {
        utimesSync(path.join(site, file), date, date);
    }
}

// Python's static server on a free port; resolves with its address once it listens.
function PythonServer(folder) {
    const server = spawn("python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1",
                                     "--directory", folder, "0"],
                         {stdio: ["ignore", "pipe", "pipe"]});
    return new Promise((resolve, reject) => {
        server.on("error", reject);
        server.stdout.on("data", (chunk) => {
            const port = /port (\d+)/.exec(String(chunk));
            if (port) {
                resolve({server, url: `http://127.0.0.1:${port[1]}/`});
            }
        });
    });
}

const shared = {};
before(async () => {
    shared.folder = mkdtempSync(path.join(os.tmpdir(), "vetrolan-update-"));
    shared.sources = path.join(shared.folder, "sources");
    shared.site = path.join(shared.folder, "site");
    cpSync(path.join(Root, "web", "site"), shared.sources, {recursive: true});
    Assemble(shared.sources, shared.site, Day);
    shared.python = await PythonServer(shared.site);
    shared.browser = await Launch();
});
after(async () => {
    await shared.browser?.close();
    shared.python?.server.kill();
    rmSync(shared.folder, {recursive: true, force: true});
});

async function CacheNames(page) {
    return page.evaluate(() => caches.keys());
}

test("a rebuilt site on a plain static server reaches the open page once the user accepts it",
     async () => {
    const context = await shared.browser.createBrowserContext();
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(String(error)));
    try {
        await page.goto(shared.python.url);
        await page.waitForSelector("body[data-ready='true']", {timeout: 30000});
        await page.evaluate(() => navigator.serviceWorker.ready);
        // Another application of the same origin keeps its cache.
        await page.evaluate(async () => {
            const cache = await caches.open("other-application");
            await cache.put("/other", new Response("kept"));
        });
        await page.reload();
        await page.waitForSelector("body[data-ready='true']", {timeout: 30000});
        assert.ok(await page.evaluate(() => Boolean(navigator.serviceWorker.controller)));
        const [oldCache] = (await CacheNames(page)).filter((name) => name.startsWith("vetrolan-"));

        const index = path.join(shared.sources, "index.html");
        const changed = readFileSync(index, "utf8").replace('<html lang="cs">',
                                                             '<html lang="cs" data-build="2">');
        writeFileSync(index, changed);
        Assemble(shared.sources, shared.site, 60);
        await page.reload();
        await page.waitForSelector("body[data-ready='true']", {timeout: 30000});
        const notice = await page.waitForSelector("#UpdateNotice", {timeout: 30000});
        assert.match(await notice.evaluate((element) => element.textContent), /nová verze/);
        assert.equal(await page.evaluate(() => document.documentElement.dataset.build), undefined,
                     "the open page keeps its version until the user accepts the new one");

        await Promise.all([page.waitForNavigation(), page.click("#UpdateNotice button")]);
        await page.waitForSelector("body[data-ready='true']", {timeout: 30000});
        assert.equal(await page.evaluate(() => document.documentElement.dataset.build), "2");
        const names = await CacheNames(page);
        assert.ok(names.includes("other-application"), names.join(", "));
        const own = names.filter((name) => name.startsWith("vetrolan-"));
        assert.equal(own.length, 1, own.join(", "));
        assert.notEqual(own[0], oldCache);
        assert.deepEqual(errors, []);
    } finally {
        await context.close();
    }
});
