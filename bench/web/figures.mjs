// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's figures: the site's size (total, gzipped, without the fonts, the
// .wasm alone) and the time from navigation to a usable page in headless Chromium from
// localhost, beside the plain page with the same controls and no WebAssembly, in one run.
//   node figures.mjs <site> [rounds]      (run from tests/web's folder for puppeteer-core)
import {cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync} from "node:fs";
import os from "node:os";
import path from "node:path";
import {gzipSync} from "node:zlib";

import {Launch, ServeSite} from "../../tests/web/browser.mjs";
import {WritePlainPage} from "./plain_page.mjs";

const [site, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 21);

function Files(folder) {
    return readdirSync(folder, {recursive: true})
        .map((name) => path.join(folder, name))
        .filter((file) => statSync(file).isFile());
}

function Sizes(files) {
    let raw = 0;
    let gzipped = 0;
    for (const file of files) {
        const bytes = readFileSync(file);
        raw += bytes.length;
        gzipped += gzipSync(bytes, {level: 9}).length;
    }
    return `${(raw / 1024).toFixed(1)} KiB, gzipped ${(gzipped / 1024).toFixed(1)} KiB`;
}

const all = Files(site);
const withoutFonts = all.filter((file) => !file.includes(`${path.sep}fonts${path.sep}`));
console.log(`site: ${all.length} files, ${Sizes(all)}`);
console.log(`site without fonts: ${Sizes(withoutFonts)}`);
console.log(`vetrolan.wasm: ${Sizes([path.join(site, "vetrolan.wasm")])}`);

// The site and the plain page served together; each load in a fresh context (no cache, no
// service worker), the two pages alternating.
const folder = mkdtempSync(path.join(os.tmpdir(), "vetrolan-figures-"));
cpSync(site, folder, {recursive: true});
WritePlainPage(folder);
const browser = await Launch();
const {server, url} = await ServeSite(folder);

async function TimeToUsable(address) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(address);
    await page.waitForSelector("body[data-ready='true']");
    const usable = await page.evaluate(
        () => performance.getEntriesByName("vetrolan-usable")[0].startTime);
    await context.close();
    return usable;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const times = {calculator: [], plain: [], ratio: []};
await TimeToUsable(url);  // warm-up of each, uncounted
await TimeToUsable(`${url}plain.html`);
for (let round = 0; round < rounds; round++) {
    const order = round % 2 === 0 ? ["calculator", "plain"] : ["plain", "calculator"];
    const taken = {};
    for (const kind of order) {
        taken[kind] = await TimeToUsable(kind === "plain" ? `${url}plain.html` : url);
        times[kind].push(taken[kind]);
    }
    times.ratio.push(taken.calculator / taken.plain);
}
console.log(`usable after navigation (median of ${rounds}): calculator ` +
            `${median(times.calculator).toFixed(1)} ms, plain page ${median(times.plain).toFixed(1)} ms,` +
            ` ratio ${(median(times.calculator) / median(times.plain)).toFixed(2)}` +
            ` (rounds' ratios ${Math.min(...times.ratio).toFixed(2)} to ${Math.max(...times.ratio).toFixed(2)})`);
await browser.close();
server.close();
rmSync(folder, {recursive: true, force: true});
