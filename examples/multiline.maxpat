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
			744.0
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
					"text": "multiline.qs: several lines in one box, the working line, and reading every line at once. `qurvel run examples/multiline.qs` writes multiline.png and overview.png.",
					"patching_rect": [
						10.0,
						10.0,
						460.0,
						51.0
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
					"nlines": 2,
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
					"text": "Two lines (nlines is given when the box is made). Line 0 is the working line: it is drawn in front, the mouse edits it, and numbers read it.",
					"patching_rect": [
						10.0,
						65.0,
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
					"maxclass": "comment",
					"text": "Without a line prefix, points go to the working line. The middle point carries both control points, level with it, so the curve passes it smoothly.",
					"patching_rect": [
						10.0,
						105.0,
						460.0,
						36.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-13",
					"maxclass": "message",
					"text": "add 0 -0.6 500 0.6 b0 300 0.6 b1 700 0.6 1000 -0.6",
					"patching_rect": [
						10.0,
						145.0,
						326.0,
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
					"id": "obj-14",
					"maxclass": "comment",
					"text": "\"l 1\" sends the points after it to line 1, whatever the working line is.",
					"patching_rect": [
						10.0,
						175.0,
						460.0,
						21.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-15",
					"maxclass": "message",
					"text": "add l 1 0 0.8 1000 -0.8 b0 400 -0.8",
					"patching_rect": [
						10.0,
						200.0,
						233.0,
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
					"text": "A number reads the working line only.",
					"patching_rect": [
						10.0,
						230.0,
						460.0,
						21.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-17",
					"maxclass": "message",
					"text": "250",
					"patching_rect": [
						10.0,
						255.0,
						35.0,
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
					"text": "With readmultiline on, a number gives a list \"LINE Y\" for every line that has points.",
					"patching_rect": [
						10.0,
						285.0,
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
					"maxclass": "message",
					"text": "readmultiline 1",
					"patching_rect": [
						10.0,
						325.0,
						109.0,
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
					"id": "obj-20",
					"maxclass": "message",
					"text": "250",
					"patching_rect": [
						127.0,
						325.0,
						35.0,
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
					"id": "obj-21",
					"maxclass": "comment",
					"text": "The picture: line 1 in the background colour, and the read line at the last X, 250.",
					"patching_rect": [
						10.0,
						355.0,
						460.0,
						36.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-22",
					"maxclass": "comment",
					"text": "Working line 1: nth reads its points now, and plain adds go there. The new point (500, 0.2) pulls the control point b0 400 of its right neighbour into their segment: it becomes 500.",
					"patching_rect": [
						10.0,
						395.0,
						460.0,
						51.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-23",
					"maxclass": "message",
					"text": "line 1",
					"patching_rect": [
						10.0,
						450.0,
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
					"text": "nth 0",
					"patching_rect": [
						71.0,
						450.0,
						47.0,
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
					"text": "add 500 0.2",
					"patching_rect": [
						126.0,
						450.0,
						84.0,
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
					"maxclass": "comment",
					"text": "Back to line 0, without line 1's new point.",
					"patching_rect": [
						10.0,
						480.0,
						460.0,
						21.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-27",
					"maxclass": "message",
					"text": "undo",
					"patching_rect": [
						10.0,
						505.0,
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
					"id": "obj-28",
					"maxclass": "message",
					"text": "line 0",
					"patching_rect": [
						59.0,
						505.0,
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
					"text": "readmultiline 0",
					"patching_rect": [
						120.0,
						505.0,
						109.0,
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
					"text": "The mouse comes over the box and presses the middle point, (500, 0.6) at pixel (206, 46): the point is selected, its control points are shown, and the legend at the top gives its value and the working line of the lines 0 to 1. A press hides the read line.",
					"patching_rect": [
						10.0,
						535.0,
						460.0,
						65.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-31",
					"maxclass": "comment",
					"text": "Over the outgoing control point, (700, 0.6) at pixel (286, 46), the legend shows it.",
					"patching_rect": [
						10.0,
						604.0,
						460.0,
						36.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-32",
					"maxclass": "comment",
					"text": "Back over the point itself; a number shows the read line again, at X 750.",
					"patching_rect": [
						10.0,
						644.0,
						460.0,
						21.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-33",
					"maxclass": "message",
					"text": "750",
					"patching_rect": [
						10.0,
						669.0,
						35.0,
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
					"id": "obj-34",
					"maxclass": "comment",
					"text": "The mouse leaves: no legend, no selection.",
					"patching_rect": [
						10.0,
						699.0,
						460.0,
						21.0
					],
					"numinlets": 1,
					"numoutlets": 0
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
						"obj-13",
						0
					],
					"destination": [
						"obj-2",
						0
					],
					"midpoints": [
						13.5,
						171.0,
						476.0,
						171.0,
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
						13.5,
						226.0,
						476.0,
						226.0,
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
						281.0,
						476.0,
						281.0,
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
						"obj-19",
						0
					],
					"destination": [
						"obj-2",
						0
					],
					"midpoints": [
						13.5,
						351.0,
						476.0,
						351.0,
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
						"obj-20",
						0
					],
					"destination": [
						"obj-2",
						0
					],
					"midpoints": [
						130.5,
						351.0,
						476.0,
						351.0,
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
						476.0,
						476.0,
						476.0,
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
						476.0,
						476.0,
						476.0,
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
						129.5,
						476.0,
						476.0,
						476.0,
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
						"obj-27",
						0
					],
					"destination": [
						"obj-2",
						0
					],
					"midpoints": [
						13.5,
						531.0,
						476.0,
						531.0,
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
						62.5,
						531.0,
						476.0,
						531.0,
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
						123.5,
						531.0,
						476.0,
						531.0,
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
						13.5,
						695.0,
						476.0,
						695.0,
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
