// SPDX-License-Identifier: GPL-3.0-or-later
// The plain page's controls: the calculator page's view with fixed texts in place of the core;
// its buttons open the page's error message, so that a click shows when the page works.
// Bundled with the page's modules into one script as the site's own is (plain_page.mjs).
import {TDialogs} from "../../web/site/dialogs.js";
import {ReadLayout} from "../../web/site/layout.js";
import {TPanelView} from "../../web/site/panel_view.js";

const RadioItems = [["Q, dT, v, S", "V, v, S", "Q, dT, V"],
                    ["Kruhová", "Obdélníková", "Zadávat plochou"]];
const Sizes = ["80", "100", "110", "125", "140", "160", "200", "225", "250", "280", "315", "355",
               "400", "450", "500"];

// The layout, the font and the pictures load side by side, as on the calculator page.
async function Main() {
    const fonts = document.fonts.load(`13px "Liberation Sans"`);
    const description = await (await fetch("layout.json")).json();
    await fonts;
    const layout = ReadLayout(description);
    const pictures = new Map();
    await Promise.all(layout.controls.filter((item) => item.kind === "picture")
                          .map(async (control) => {
                              const response = await fetch(`pictures/${control.picture}`);
                              pictures.set(control.picture, await response.text());
                          }));
    const view = new TPanelView(document.getElementById("Form1"), layout, pictures);
    const dialogs = new TDialogs(layout);
    RadioItems.forEach((texts, selector) => texts.forEach(
                           (text, index) => view.SetRadioItem(selector, index, text)));
    view.sizeList.Fill(Sizes);
    view.SelectorsChanged(0, 0);
    view.SizeListChanged(0, "80");
    for (const {element} of view.Buttons) {
        element.addEventListener("click",
                                 () => dialogs.ShowErrorMessage("Tutu hodnotu nelze počítat!"));
    }
    view.Edit("Edit1").focus();
    document.body.dataset.ready = "true";
    performance.mark("vetrolan-usable");
}

Main();
