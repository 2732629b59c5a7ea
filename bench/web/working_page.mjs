// SPDX-License-Identifier: GPL-3.0-or-later
// Time to a working page: from navigation until a click on "Vypočti S" opens a dialog, as a
// user who keeps clicking would see it. A poller injected before the page's own scripts clicks
// the button every millisecond (setInterval, as fine as the browser's timers run) and an
// observer notes when a <dialog> opens. The calculator page against the plain page with the
// same controls and no WebAssembly (plain.html, whose buttons open the page's error message),
// interleaved in one headless Chromium: cold (a fresh browser context: no HTTP cache, no
// service worker) and under the service worker (a context in which the site's worker has been
// installed by a first load, the measured load being the next one).
//   node working_page.mjs <site> [rounds]      (run from tests/web's folder for puppeteer-core)
import {cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from "node:fs";
import os from "node:os";
import path from "node:path";

import {Launch, ServeSite} from "../../tests/web/browser.mjs";
import {WritePlainPage} from "./plain_page.mjs";

const [site, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 41);

// The site with the plain page beside it; the worker caches the plain page's two files too, so
// that under the worker neither page goes to the network.
const folder = mkdtempSync(path.join(os.tmpdir(), "vetrolan-working-"));
cpSync(site, folder, {recursive: true});
WritePlainPage(folder);
const workerFile = path.join(folder, "service_worker.js");
const worker = readFileSync(workerFile, "utf8");
const plainFiles = "const files = [\n  \"./plain.html\", \"./plain.js\",";
writeFileSync(workerFile, worker.replace("const files = [", plainFiles));

// Runs in the page before its scripts: clicks until a dialog is open, then notes the time.
function Poller() {
    window.workingAt = null;
    const observer = new MutationObserver(() => {
        if (window.workingAt === null && document.querySelector("dialog[open]")) {
            window.workingAt = performance.now();
            observer.disconnect();
        }
    });
    observer.observe(document, {subtree: true, attributes: true, attributeFilter: ["open"]});
    const poll = setInterval(() => {
        if (window.workingAt !== null) {
            clearInterval(poll);
            return;
        }
        const button = [...document.querySelectorAll("button")].find(
            (element) => element.textContent.replace(/\s+/g, " ").includes("Vypočti S"));
        button?.click();
    }, 1);
}

const browser = await Launch();
const {server, url} = await ServeSite(folder);
const address = {calculator: url, plain: `${url}plain.html`};

// A first load in the context registers the worker; the next navigation is under it.
async function InstallWorker(page) {
    await page.goto(url);
    await page.waitForSelector("body[data-ready='true']", {timeout: 30000});
    await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.ready;
        const active = registration.active;
        if (active.state !== "activated") {
            await new Promise((resolve) => active.addEventListener(
                                  "statechange", () => active.state === "activated" && resolve()));
        }
    });
}

async function Measure(kind, underWorker) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    if (underWorker) {
        await InstallWorker(page);
    }
    await page.evaluateOnNewDocument(Poller);
    await page.goto(address[kind]);
    await page.waitForFunction(() => window.workingAt !== null, {timeout: 30000, polling: 5});
    const taken = await page.evaluate(() => window.workingAt);
    const controlled = await page.evaluate(() => navigator.serviceWorker.controller !== null);
    if (controlled !== underWorker) {
        const was = controlled ? "" : "not ";
        throw new Error(`${kind}: the load was ${was}under the service worker`);
    }
    await context.close();
    return taken;
}

function Quantile(values, fraction) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(fraction * (sorted.length - 1))];
}

const Spread = (values) => {
    const [low, middle, high] = [0.25, 0.5, 0.75].map((at) => Quantile(values, at).toFixed(1));
    return `${middle} ms (quartiles ${low}–${high})`;
};

for (const underWorker of [false, true]) {
    const times = {calculator: [], plain: []};
    await Measure("calculator", underWorker);  // warm-up of each, uncounted
    await Measure("plain", underWorker);
    for (let round = 0; round < rounds; round++) {
        const order = round % 2 === 0 ? ["calculator", "plain"] : ["plain", "calculator"];
        for (const kind of order) {
            times[kind].push(await Measure(kind, underWorker));
        }
    }
    const ratio = Quantile(times.calculator, 0.5) / Quantile(times.plain, 0.5);
    console.log(`working page ${underWorker ? "under the service worker" : "cold"}, median of ` +
                `${rounds}: calculator ${Spread(times.calculator)}, plain page ` +
                `${Spread(times.plain)}, ratio ${ratio.toFixed(2)}`);
}
await browser.close();
server.close();
rmSync(folder, {recursive: true, force: true});
