// SPDX-License-Identifier: GPL-3.0-or-later
// Node has fetch, which Emscripten 3.1.6 then uses to load the .wasm, but fetch cannot read a
// file path: the program reads its binary from beside its script instead.
Module['wasmBinary'] = require('fs').readFileSync(__filename.replace(/\.js$/, '.wasm'));
