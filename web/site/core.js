// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator core in WebAssembly: the one panel with its commands, switches, key filter
// and number text. This module only hands texts and ordinals across; every figure, every
// number text and every rule is computed on the other side.
import createModule from "./vetrolan.mjs";

export async function LoadCore(host) {
    const module = await createModule({host});
    const call = (name, result, types, args) => module.ccall(name, result, types, args);
    return {
        Start: (separator) => call("vetrolan_start", null, ["string"], [separator]),
        SetDecimalSeparator: (separator) =>
            call("vetrolan_set_decimal_separator", null, ["string"], [separator]),
        DecimalSeparator: () => call("vetrolan_decimal_separator", "string", [], []),
        // Resolves with the failure box's text, "" when the command did not fail.
        RunCommand: (button) =>
            module.ccall("vetrolan_run_command", "string", ["number"], [button], {async: true}),
        SetFieldText: (field, text) =>
            call("vetrolan_set_field_text", "string", ["number", "string"], [field, text]),
        FieldText: (field) => call("vetrolan_field_text", "string", ["number"], [field]),
        FieldState: (control) => call("vetrolan_field_state", "number", ["number"], [control]),
        SelectQuantitySet: (item) =>
            call("vetrolan_select_quantity_set", "string", ["number"], [item]),
        SelectGeometry: (item) => call("vetrolan_select_geometry", "string", ["number"], [item]),
        QuantitySetItem: (item) => call("vetrolan_quantity_set_item", "string", ["number"], [item]),
        GeometryItem: (item) => call("vetrolan_geometry_item", "string", ["number"], [item]),
        SizeCount: () => call("vetrolan_size_count", "number", [], []),
        SizeEntry: (position) => call("vetrolan_size_entry", "string", ["number"], [position]),
        SelectSize: (position) => call("vetrolan_select_size", "string", ["number"], [position]),
        StepSize: (direction) => call("vetrolan_step_size", "string", ["number"], [direction]),
        SetSizeText: (text) => call("vetrolan_set_size_text", "string", ["string"], [text]),
        // Where the completed part of the size list's line starts, or -1: typed as usual.
        CompleteSize: (before, typed) =>
            call("vetrolan_complete_size", "number", ["string", "string"], [before, typed]),
        PassesNumberKey: (codePoint) =>
            call("vetrolan_filter_key", "number", ["number"], [codePoint]) === 1,
    };
}
