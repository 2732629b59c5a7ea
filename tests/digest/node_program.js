// SPDX-License-Identifier: GPL-3.0-or-later
// What a program of the core needs to run in node as it runs natively.
// Node has fetch, which Emscripten 3.1.6 then uses to load the .wasm, but fetch cannot read a
// file path: the program reads its binary from beside its script instead.
Module['wasmBinary'] = require('fs').readFileSync(__filename.replace(/\.js$/, '.wasm'));
// The program's environment variables come from node's environment.
Module['preRun'] = [function () {
    for (const name of ['VETROLAN_SEED']) {
        if (process.env[name] !== undefined) {
            ENV[name] = process.env[name];
        }
    }
}];
