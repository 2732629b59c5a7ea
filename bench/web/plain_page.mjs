// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the plain page into a copy of the site: plain.html, and plain.js bundled with the
// page's modules and minified by esbuild, as the site's build does with the page's own script.
import {cpSync} from "node:fs";
import {execFileSync} from "node:child_process";
import path from "node:path";

const here = path.dirname(new URL(import.meta.url).pathname);

export function WritePlainPage(folder) {
    cpSync(path.join(here, "plain.html"), path.join(folder, "plain.html"));
    execFileSync("esbuild", [path.join(here, "plain.js"), "--bundle", "--format=esm", "--minify",
                             "--log-level=warning", `--outfile=${path.join(folder, "plain.js")}`]);
}
