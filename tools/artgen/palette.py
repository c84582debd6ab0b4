"""The one palette of the game's art. Light always comes from the upper left: the *_LIGHT
tones face it, the *_DARK tones face away, shadows fall to the lower right."""

# water
W_LIGHT, W_MID, W_DEEP, W_DARK, W_FOAM = "#84d6ec", "#4cb3d8", "#2f8fc2", "#22709f", "#c9f0fa"
# lily pads and grass
L_LIGHT, L_MID, L_DARK, L_VEIN = "#a3dc5e", "#6cbf3b", "#4a992d", "#c4ec8a"
# flowers
F_PINK, F_LIGHT, F_CENTER = "#f48fb9", "#ffd3e5", "#ffd54a"
# wood: movable pieces
WD_LIGHT, WD_MID, WD_DARK, WD_SEAM, WD_SIDE, WD_SIDE_DARK = "#f4c98f", "#e6a965", "#cd8a4d", "#c17c43", "#a9673a", "#84502d"
# stone: fixed pieces
ST_LIGHT, ST_MID, ST_DARK, ST_SPECK, ST_SIDE, ST_SIDE_DARK = "#dbe2ea", "#b6c1ce", "#909cad", "#a3afbe", "#7a879c", "#5f6b81"
# path inlay
P_LIGHT, P_MID, P_EDGE = "#fff5da", "#f7e1ae", "#d8b474"
# earth
D_DARK, D_MID, D_LIGHT = "#4e3226", "#845739", "#b88a5d"
# carrot
C_LIGHT, C_MID, C_DARK = "#ffb360", "#ff8a2b", "#e0631b"
# bunny
B_WHITE, B_LIGHT, B_GREY, B_DARK, B_PINK, B_EYE = "#ffffff", "#eef0f6", "#c6cbd8", "#8f95a6", "#f6a6bc", "#2e2433"
# gold
GO_LIGHT, GO_MID, GO_DARK = "#ffe27c", "#ffc43b", "#e29a18"
# interface
CREAM, PAPER, PAPER_DARK = "#fff8e8", "#fbe8c4", "#e9cd98"
GREEN, GREEN_DARK = "#7dca50", "#4e9b33"
BLUE, BLUE_DARK = "#4ea9e2", "#2e7db8"
ORANGE, ORANGE_DARK = "#ff9f3a", "#dc6d1c"
RED, RED_DARK = "#ef5c4c", "#c13c2f"
PURPLE, PURPLE_DARK = "#8d77e8", "#6453c4"
GREY, GREY_DARK, GREY_LIGHT = "#b9bdc8", "#8b909d", "#dfe2e8"
WHITE = "#ffffff"
SHADOW = "#14304f"
SHADOW_ALPHA = 0.32
