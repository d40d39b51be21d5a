"""Small builders for scene objects, shared by the kitchen parts and every restaurant's layout.

Portrait design units: 1080 x 1920, origin at the centre, y up. A member left as None is not
written, so a template instance can supply it.
"""

C = "common/"
WHITE = (1, 1, 1)
INK = (0.36, 0.23, 0.16)
LEVELS = ["lv0", "lv1", "lv2"]


def obj(name, position=None, size=None, components=None, children=None, active=True, scale=None,
        rotation=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = [round(position[0], 2), round(position[1], 2)]
    if scale is not None:
        o["scale"] = [scale, scale] if isinstance(scale, (int, float)) else list(scale)
    if rotation is not None:
        o["rotation"] = rotation
    if size is not None:
        o["size"] = list(size)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def image(sprite, **fields):
    c = {"type": "Image", "sprite": sprite}
    c.update(fields)
    return c


def deco(sprite, **fields):
    """A picture that never takes taps."""
    return image(sprite, raycastTarget=False, **fields)


def text(value, size=44, color=INK, bold=False, alignment=4):
    c = {"type": "Text", "text": value, "fontSize": size, "color": list(color)}
    if bold:
        c["bold"] = True
    if alignment != 4:
        c["alignment"] = alignment
    return c


def outlined(component, width=4):
    """A text with an ink rim, for light colours over the cream bubbles and the bright wall."""
    component.update({"outlineColor": list(INK) + [1], "outlineWidth": width})
    return component


def label(name, value, position=(0, 0), size=(300, 80), font=44, color=WHITE, bold=True, active=True, alignment=4):
    return obj(name, position, size, [text(value, font, color, bold, alignment)], active=active)


def call(target, method, argument=""):
    c = {"target": target, "method": method}
    if argument != "":
        c["argument"] = str(argument)
    return c


def button(name, position, sprite, size, calls, caption=None, font=48, active=True, children=None):
    kids = []
    if caption is not None:
        kids.append(label("Label", caption, (0, 6), (size[0] - 40, size[1] - 30), font))
    kids += children or []
    return obj(name, position, size,
               [image(sprite), {"type": "Button", "onClick": {"calls": calls}}], kids, active=active)


def wide(name, position, colour, caption, calls, active=True):
    # Two-word captions ("NO, THANKS", "NOT REALLY") stay on one line at this size.
    return button(name, position, C + "button_wide_" + colour, (360, 130), calls, caption, 40, active)


def levels(stem):
    """A sprite per upgrade level 0, 1, 2."""
    return [stem + "_" + lv for lv in LEVELS]

