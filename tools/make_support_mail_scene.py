#!/usr/bin/env python3
"""Writes assets/scenes/Support.json, the support screen: a chat of the player's messages and
support's replies, and under it the subject drop-down, the address and message fields with the
message's counter, and the send button, all run by one EmailManager (meta/EmailManager.h).

Standard library only; run it and commit the output (never edit the JSON by hand). With --check it
writes nothing and exits 1 naming each file that differs from what it would write. Portrait design
units: 1080 x 1920, origin at the centre, y up. Like the level map, the scene carries the run-long
services of "Boot", so it can be opened directly (panquette --scene Support).
"""
import os
import sys

sys.dont_write_bytecode = True  # no cache folders beside the tools
from generated_files import emit  # noqa: E402
from make_map_scene import boot_objects, obj, text_of  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, "..", "assets", "scenes")
NAME = "Support"
C = "common/"
INK = (0.36, 0.23, 0.16)
WHITE = (1, 1, 1)
PAPER = (1.0, 0.98, 0.93)
PLAYER_BUBBLE = (0.87, 0.95, 0.84)
ROW = (0.98, 0.93, 0.84)
ROOT = "/Support"
MANAGER = ROOT + "#EmailManager"

SUBJECTS = ["-- Select Your Subject --", "Gameplay question", "Report a problem", "Purchases and gems",
            "Suggestion", "Something else"]
REPLIES = [
    "Thanks for writing to us! Our team will answer by e-mail soon.",
    "We have your message and will get back to you within two working days.",
    "Thank you! A member of our support team is looking into it.",
]
MESSAGE_LIMIT = 150
ADDRESS_LIMIT = 254

# The chat: a scroll view whose content grows with the bubbles, newest at the bottom.
CHAT_POSITION = (0, 300)
CHAT_SIZE = (880, 800)
BUBBLE_SIZE = (840, 170)


def image(sprite, color=None, **fields):
    c = {"type": "Image", "sprite": sprite}
    if color is not None:
        c["color"] = list(color) + [1]
    c.update(fields)
    return c


def text(value, size=40, color=INK, bold=False, alignment=4):
    return {"type": "Text", "text": value, "fontSize": size, "color": list(color), "bold": bold,
            "alignment": alignment}


def call(target, method, argument=""):
    c = {"target": target, "method": method}
    if argument:
        c["argument"] = argument
    return c


def bubble():
    """The bubble template: its text, and the two speaker marks of which each copy shows one."""
    return obj("Bubble", (0, 0), BUBBLE_SIZE, [image(C + "shape_rounded_rect_white", PLAYER_BUBBLE, raycastTarget=False)], [
        obj("Text", (0, 0), (620, 140), [text("", 30)]),
        obj("Player", (-355, 0), (90, 90), [image(C + "icon_customers", raycastTarget=False)]),
        obj("Support", (355, 0), (90, 90), [image(C + "icon_dishes", raycastTarget=False)], active=False),
    ], active=False)


def field(name, position, size, placeholder, limit, alignment, font, on_change=None):
    component = {"type": "InputField", "placeholder": placeholder, "characterLimit": limit,
                 "textComponent": "Text#Text"}
    if on_change:
        component["onValueChanged"] = {"calls": [call(MANAGER, on_change)]}
    return obj(name, position, size, [image(C + "shape_rounded_rect_white", WHITE), component], [
        obj("Text", (0, 0), (size[0] - 60, size[1] - 30), [text("", font, INK, alignment=alignment)]),
    ])


def screen():
    manager = {
        "type": "EmailManager",
        "subject_drop_down": "Panel/Subject#Dropdown",
        "email_input": "Panel/Address#InputField",
        "message_input": "Panel/Message#InputField",
        "char_limit_txt": "Panel/Counter#Text",
        "chat_inner_panel": "Panel/Chat/Content",
        "chat_scroll": "Panel/Chat#ScrollRect",
        "one_chat_sample": "Panel/Chat/Bubble",
        "text_filed": "Panel/Chat/Bubble/Text#Text",
        "user_logo": "Panel/Chat/Bubble/Player",
        "company_logo": "Panel/Chat/Bubble/Support",
        "auto_answer_statements": REPLIES,
        "send_button": "Panel/Send#Button",
        "bubble_spacing": 20,
    }
    subject = obj("Subject", (0, -210), (860, 100), [
        image(C + "shape_rounded_rect_white", WHITE),
        {"type": "Dropdown", "options": SUBJECTS, "value": 0, "captionText": "Caption#Text"},
    ], [obj("Caption", (0, 0), (800, 80), [text(SUBJECTS[0], 36, INK, alignment=3)])])
    panel = obj("Panel", (0, -40), (1000, 1720), [image(C + "dialog_panel_large")], [
        obj("Ribbon", (0, 830), (760, 170), [image(C + "dialog_ribbon", raycastTarget=False)], [
            obj("Title", (0, 10), (600, 90), [text("SUPPORT", 52, WHITE, bold=True)])]),
        # The paper takes the taps that drag the chat; the bubbles are cut to it.
        obj("Chat", CHAT_POSITION, CHAT_SIZE, [
            image(C + "shape_rounded_rect_white", PAPER),
            {"type": "ScrollRect", "content": "Content", "horizontal": False, "vertical": True},
            {"type": "RectMask"},
        ], [bubble(), obj("Content", (0, 0), CHAT_SIZE)]),
        subject,
        field("Address", (0, -330), (860, 100), "Your e-mail address", ADDRESS_LIMIT, 3, 34),
        field("Message", (0, -520), (860, 240), "Your message", MESSAGE_LIMIT, 0, 32, "OnValueChanged"),
        obj("Counter", (300, -675), (240, 50), [text("0/%d" % MESSAGE_LIMIT, 30, INK, alignment=5)]),
        obj("Send", (0, -770), (360, 130), [image(C + "button_wide_green"),
                                            {"type": "Button", "onClick": {"calls": [call(MANAGER, "SendEmail")]}}],
            [obj("Label", (0, 6), (320, 100), [text("SEND", 44, WHITE, bold=True)])]),
        # The subject's rows while its list is open, over the fields below it.
        obj("Subject List", (0, -210), (10, 10), [
            {"type": "DropdownRows", "dropdown": "../Subject#Dropdown", "row": "Row"}], [
            obj("Row", (0, 0), (860, 100), [image(C + "shape_rounded_rect_white", ROW, raycastTarget=False)], [
                obj("Label", (0, 0), (800, 80), [text("", 36, INK, alignment=3)])], active=False)]),
        obj("Close", (430, 820), (110, 110), [image(C + "button_close"), {
            "type": "Button", "onClick": {"calls": [call(ROOT + "#SupportMailScreen", "clickOnClose")]}}]),
    ])
    return obj("Support", (0, 0), (1080, 1920), [
        image(C + "loading_background", raycastTarget=False), manager, {"type": "SupportMailScreen"}], [panel])


def scene():
    return {"name": NAME, "objects": boot_objects() + [screen()]}


if __name__ == "__main__":
    sys.exit(emit({os.path.join(SCENES, NAME + ".json"): text_of(scene())}, sys.argv[1:]))
