// SPDX-License-Identifier: GPL-3.0-or-later
// The plain page's controls: the calculator page's view with fixed texts in place of the core.
import {ReadLayout} from "./layout.js";
import {TPanelView} from "./panel_view.js";

const RadioItems = [["Q, dT, v, S", "V, v, S", "Q, dT, V"],
                    ["Kruhová", "Obdélníková", "Zadávat plochou"]];
const Sizes = ["80", "100", "110", "125", "140", "160", "200", "225", "250", "280", "315", "355",
               "400", "450", "500"];

async function Main() {
    const description = await (await fetch("layout.json")).json();
    await document.fonts.load(`13px "Liberation Sans"`);
    const layout = ReadLayout(description);
    const pictures = new Map();
    for (const control of layout.controls.filter((item) => item.kind === "picture")) {
        pictures.set(control.picture, await (await fetch(`pictures/${control.picture}`)).text());
    }
    const view = new TPanelView(document.getElementById("Form1"), layout, pictures);
    RadioItems.forEach((texts, selector) => texts.forEach(
                           (text, index) => view.SetRadioItem(selector, index, text)));
    view.sizeList.Fill(Sizes);
    view.SelectorsChanged(0, 0);
    view.SizeListChanged(0, "80");
    view.Edit("Edit1").focus();
    document.body.dataset.ready = "true";
    performance.mark("vetrolan-usable");
}

Main();
