{
	"patcher": {
		"fileversion": 1,
		"appversion": {
			"major": 8,
			"minor": 6,
			"revision": 0,
			"architecture": "x64",
			"modernui": 1
		},
		"classnamespace": "box",
		"rect": [
			100.0,
			100.0,
			1000.0,
			639.0
		],
		"bglocked": 0,
		"openinpresentation": 0,
		"default_fontsize": 12.0,
		"default_fontface": 0,
		"default_fontname": "Arial",
		"gridonopen": 1,
		"gridsize": [
			15.0,
			15.0
		],
		"gridsnaponopen": 1,
		"objectsnaponopen": 1,
		"statusbarvisible": 2,
		"toolbarvisible": 1,
		"boxes": [
			{
				"box": {
					"id": "obj-1",
					"maxclass": "comment",
					"text": "fix.qs: fixing points against the mouse (fix, fixall, clearfix, getfix). Fixed points are drawn with a ring in pointfixcolor; the mouse cannot select, move or delete them, while messages still can. Fix marks are not saved with the patcher.",
					"patching_rect": [
						10.0,
						10.0,
						460.0,
						65.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-2",
					"maxclass": "qurvel",
					"patching_rect": [
						500.0,
						10.0,
						412.0,
						212.0
					],
					"numinlets": 1,
					"numoutlets": 4,
					"outlettype": [
						"",
						"list",
						"list",
						"bang"
					],
					"bgcolor": [
						0.88,
						0.88,
						0.88,
						1.0
					],
					"bordercolor": [
						0.5,
						0.5,
						0.5,
						1.0
					],
					"linecolor": [
						0.33,
						0.33,
						0.33,
						1.0
					],
					"bglinecolor": [
						0.6,
						0.6,
						0.6,
						1.0
					],
					"pointcolor": [
						0.32,
						0.32,
						0.32,
						1.0
					],
					"pointhovercolor": [
						0.84,
						0.74,
						0.43,
						1.0
					],
					"pointfixcolor": [
						0.84,
						0.74,
						0.43,
						1.0
					],
					"dragcolor": [
						0.5,
						0.5,
						0.5,
						1.0
					],
					"assistlinecolor": [
						0.33,
						0.33,
						0.33,
						1.0
					],
					"readlinecolor": [
						0.9,
						0.3,
						0.3,
						0.8
					],
					"textcolor": [
						0.0,
						0.0,
						0.0,
						1.0
					],
					"name": "",
					"undos": 10,
					"nlines": 1,
					"line": 0,
					"editmode": 0,
					"iter": 10,
					"eps": -6,
					"clickadd": 1,
					"clicksustain": 1,
					"clickmove": 1,
					"autosustain": 0,
					"legend": 1,
					"allowedit": 1,
					"hidepoints": 0,
					"hideotherlines": 0,
					"readline": 1,
					"cleardump": 0,
					"noerror": 0,
					"readmultiline": 0,
					"domain": [
						0.0,
						1000.0
					],
					"range": [
						-1.0,
						1.0
					],
					"setdomain": [
						0.0,
						1000.0
					],
					"setrange": [
						-1.0,
						1.0
					],
					"zoom_x": [
						0.0,
						1.0
					],
					"zoom_y": [
						0.0,
						1.0
					],
					"varname": "A"
				}
			},
			{
				"box": {
					"id": "obj-3",
					"maxclass": "newobj",
					"text": "prepend set out0:",
					"patching_rect": [
						500.0,
						238.0,
						110.0,
						22.0
					],
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					]
				}
			},
			{
				"box": {
					"id": "obj-4",
					"maxclass": "message",
					"text": "",
					"patching_rect": [
						624.0,
						238.0,
						354.0,
						22.0
					],
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					]
				}
			},
			{
				"box": {
					"id": "obj-5",
					"maxclass": "newobj",
					"text": "prepend set out1:",
					"patching_rect": [
						500.0,
						272.0,
						110.0,
						22.0
					],
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					]
				}
			},
			{
				"box": {
					"id": "obj-6",
					"maxclass": "message",
					"text": "",
					"patching_rect": [
						624.0,
						272.0,
						354.0,
						22.0
					],
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					]
				}
			},
			{
				"box": {
					"id": "obj-7",
					"maxclass": "newobj",
					"text": "prepend set out2:",
					"patching_rect": [
						500.0,
						306.0,
						110.0,
						22.0
					],
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					]
				}
			},
			{
				"box": {
					"id": "obj-8",
					"maxclass": "message",
					"text": "",
					"patching_rect": [
						624.0,
						306.0,
						354.0,
						22.0
					],
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					]
				}
			},
			{
				"box": {
					"id": "obj-9",
					"maxclass": "newobj",
					"text": "prepend set out3:",
					"patching_rect": [
						500.0,
						340.0,
						110.0,
						22.0
					],
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					]
				}
			},
			{
				"box": {
					"id": "obj-10",
					"maxclass": "message",
					"text": "",
					"patching_rect": [
						624.0,
						340.0,
						354.0,
						22.0
					],
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					]
				}
			},
			{
				"box": {
					"id": "obj-11",
					"maxclass": "comment",
					"text": "A box of 412 x 212 pixels (pixel X = 6 + 0.4 X, pixel Y = 106 - 100 Y) with three points.",
					"patching_rect": [
						10.0,
						79.0,
						460.0,
						36.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-12",
					"maxclass": "message",
					"text": "add 0 0 500 0.5 1000 0",
					"patching_rect": [
						10.0,
						119.0,
						152.0,
						22.0
					],
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					]
				}
			},
			{
				"box": {
					"id": "obj-13",
					"maxclass": "comment",
					"text": "Fix the middle point (index 1); getfix reports every mark out of outlet 2.",
					"patching_rect": [
						10.0,
						149.0,
						460.0,
						21.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-14",
					"maxclass": "message",
					"text": "fix 1 1",
					"patching_rect": [
						10.0,
						174.0,
						59.0,
						22.0
					],
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					]
				}
			},
			{
				"box": {
					"id": "obj-15",
					"maxclass": "message",
					"text": "getfix",
					"patching_rect": [
						77.0,
						174.0,
						53.0,
						22.0
					],
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					]
				}
			},
			{
				"box": {
					"id": "obj-16",
					"maxclass": "comment",
					"text": "getfix with indices reports those points only; an index out of range reports nothing.",
					"patching_rect": [
						10.0,
						204.0,
						460.0,
						36.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-17",
					"maxclass": "message",
					"text": "getfix 1 2 7",
					"patching_rect": [
						10.0,
						244.0,
						90.0,
						22.0
					],
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					]
				}
			},
			{
				"box": {
					"id": "obj-18",
					"maxclass": "comment",
					"text": "The mouse presses the fixed point at pixel (206, 56) and drags it: nothing moves, nothing is sent.",
					"patching_rect": [
						10.0,
						274.0,
						460.0,
						36.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-19",
					"maxclass": "comment",
					"text": "An alt-click, which deletes a free point, leaves the fixed one too.",
					"patching_rect": [
						10.0,
						314.0,
						460.0,
						21.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-20",
					"maxclass": "comment",
					"text": "A press with control and the right button toggles the mark: the point is free again, and selected. A drag now moves it to (600, 0.75); the release bangs outlet 3.",
					"patching_rect": [
						10.0,
						339.0,
						460.0,
						51.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-21",
					"maxclass": "message",
					"text": "getfix",
					"patching_rect": [
						10.0,
						394.0,
						53.0,
						22.0
					],
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					]
				}
			},
			{
				"box": {
					"id": "obj-22",
					"maxclass": "comment",
					"text": "fixall fixes every point of the working line; clearfix frees them all.",
					"patching_rect": [
						10.0,
						424.0,
						460.0,
						21.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-23",
					"maxclass": "message",
					"text": "fixall",
					"patching_rect": [
						10.0,
						449.0,
						53.0,
						22.0
					],
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					]
				}
			},
			{
				"box": {
					"id": "obj-24",
					"maxclass": "message",
					"text": "getfix",
					"patching_rect": [
						71.0,
						449.0,
						53.0,
						22.0
					],
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					]
				}
			},
			{
				"box": {
					"id": "obj-25",
					"maxclass": "message",
					"text": "clearfix",
					"patching_rect": [
						132.0,
						449.0,
						66.0,
						22.0
					],
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					]
				}
			},
			{
				"box": {
					"id": "obj-26",
					"maxclass": "message",
					"text": "getfix",
					"patching_rect": [
						206.0,
						449.0,
						53.0,
						22.0
					],
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					]
				}
			},
			{
				"box": {
					"id": "obj-27",
					"maxclass": "comment",
					"text": "A double click with control and the right button fixes every point, and frees them all when all are fixed.",
					"patching_rect": [
						10.0,
						479.0,
						460.0,
						36.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-28",
					"maxclass": "message",
					"text": "getfix",
					"patching_rect": [
						10.0,
						519.0,
						53.0,
						22.0
					],
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					]
				}
			},
			{
				"box": {
					"id": "obj-29",
					"maxclass": "message",
					"text": "getfix",
					"patching_rect": [
						71.0,
						519.0,
						53.0,
						22.0
					],
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					]
				}
			},
			{
				"box": {
					"id": "obj-30",
					"maxclass": "comment",
					"text": "Fixing is no edit of its own: undo takes back the last edit, the drag, and with it brings back the marks as they were before it (all free).",
					"patching_rect": [
						10.0,
						549.0,
						460.0,
						36.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-31",
					"maxclass": "message",
					"text": "fix 0 1",
					"patching_rect": [
						10.0,
						589.0,
						59.0,
						22.0
					],
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					]
				}
			},
			{
				"box": {
					"id": "obj-32",
					"maxclass": "message",
					"text": "undo",
					"patching_rect": [
						77.0,
						589.0,
						41.0,
						22.0
					],
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					]
				}
			},
			{
				"box": {
					"id": "obj-33",
					"maxclass": "message",
					"text": "getfix",
					"patching_rect": [
						126.0,
						589.0,
						53.0,
						22.0
					],
					"numinlets": 2,
					"numoutlets": 1,
					"outlettype": [
						""
					]
				}
			}
		],
		"lines": [
			{
				"patchline": {
					"source": [
						"obj-2",
						0
					],
					"destination": [
						"obj-3",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-3",
						0
					],
					"destination": [
						"obj-4",
						0
					],
					"midpoints": [
						503.5,
						264.0,
						617.0,
						264.0,
						617.0,
						234.0,
						627.5,
						234.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-2",
						1
					],
					"destination": [
						"obj-5",
						0
					],
					"midpoints": [
						638.5,
						228.0,
						494.0,
						228.0,
						494.0,
						267.0,
						503.5,
						267.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-5",
						0
					],
					"destination": [
						"obj-6",
						0
					],
					"midpoints": [
						503.5,
						298.0,
						617.0,
						298.0,
						617.0,
						268.0,
						627.5,
						268.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-2",
						2
					],
					"destination": [
						"obj-7",
						0
					],
					"midpoints": [
						773.5,
						231.0,
						491.0,
						231.0,
						491.0,
						301.0,
						503.5,
						301.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-7",
						0
					],
					"destination": [
						"obj-8",
						0
					],
					"midpoints": [
						503.5,
						332.0,
						617.0,
						332.0,
						617.0,
						302.0,
						627.5,
						302.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-2",
						3
					],
					"destination": [
						"obj-9",
						0
					],
					"midpoints": [
						908.5,
						234.0,
						488.0,
						234.0,
						488.0,
						335.0,
						503.5,
						335.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-9",
						0
					],
					"destination": [
						"obj-10",
						0
					],
					"midpoints": [
						503.5,
						366.0,
						617.0,
						366.0,
						617.0,
						336.0,
						627.5,
						336.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-12",
						0
					],
					"destination": [
						"obj-2",
						0
					],
					"midpoints": [
						13.5,
						145.0,
						476.0,
						145.0,
						476.0,
						6.0,
						503.5,
						6.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-14",
						0
					],
					"destination": [
						"obj-2",
						0
					],
					"midpoints": [
						13.5,
						200.0,
						476.0,
						200.0,
						476.0,
						6.0,
						503.5,
						6.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-15",
						0
					],
					"destination": [
						"obj-2",
						0
					],
					"midpoints": [
						80.5,
						200.0,
						476.0,
						200.0,
						476.0,
						6.0,
						503.5,
						6.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-17",
						0
					],
					"destination": [
						"obj-2",
						0
					],
					"midpoints": [
						13.5,
						270.0,
						476.0,
						270.0,
						476.0,
						6.0,
						503.5,
						6.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-21",
						0
					],
					"destination": [
						"obj-2",
						0
					],
					"midpoints": [
						13.5,
						420.0,
						476.0,
						420.0,
						476.0,
						6.0,
						503.5,
						6.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-23",
						0
					],
					"destination": [
						"obj-2",
						0
					],
					"midpoints": [
						13.5,
						475.0,
						476.0,
						475.0,
						476.0,
						6.0,
						503.5,
						6.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-24",
						0
					],
					"destination": [
						"obj-2",
						0
					],
					"midpoints": [
						74.5,
						475.0,
						476.0,
						475.0,
						476.0,
						6.0,
						503.5,
						6.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-25",
						0
					],
					"destination": [
						"obj-2",
						0
					],
					"midpoints": [
						135.5,
						475.0,
						476.0,
						475.0,
						476.0,
						6.0,
						503.5,
						6.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-26",
						0
					],
					"destination": [
						"obj-2",
						0
					],
					"midpoints": [
						209.5,
						475.0,
						476.0,
						475.0,
						476.0,
						6.0,
						503.5,
						6.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-28",
						0
					],
					"destination": [
						"obj-2",
						0
					],
					"midpoints": [
						13.5,
						545.0,
						476.0,
						545.0,
						476.0,
						6.0,
						503.5,
						6.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-29",
						0
					],
					"destination": [
						"obj-2",
						0
					],
					"midpoints": [
						74.5,
						545.0,
						476.0,
						545.0,
						476.0,
						6.0,
						503.5,
						6.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-31",
						0
					],
					"destination": [
						"obj-2",
						0
					],
					"midpoints": [
						13.5,
						615.0,
						476.0,
						615.0,
						476.0,
						6.0,
						503.5,
						6.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-32",
						0
					],
					"destination": [
						"obj-2",
						0
					],
					"midpoints": [
						80.5,
						615.0,
						476.0,
						615.0,
						476.0,
						6.0,
						503.5,
						6.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-33",
						0
					],
					"destination": [
						"obj-2",
						0
					],
					"midpoints": [
						129.5,
						615.0,
						476.0,
						615.0,
						476.0,
						6.0,
						503.5,
						6.0
					]
				}
			}
		]
	}
}
