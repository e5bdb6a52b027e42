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
			315.0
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
					"text": "presets.qs: the function stored in a preset slot and recalled (preset store / recall), as a [preset] object connected to the box does.",
					"patching_rect": [
						10.0,
						10.0,
						460.0,
						36.0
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
						200.0,
						100.0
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
						0,
						500
					],
					"range": [
						-1.0,
						1.0
					],
					"setdomain": [
						0,
						500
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
						126.0,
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
						126.0,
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
						160.0,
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
						160.0,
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
						194.0,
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
						194.0,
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
						228.0,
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
						228.0,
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
					"text": "A box of two lines, with points on both and a domain of its own.",
					"patching_rect": [
						10.0,
						50.0,
						460.0,
						21.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-12",
					"maxclass": "message",
					"text": "add 0 0 500 1, add l 1 0 1 250 0.5 b0 100 0.9 500 0",
					"patching_rect": [
						10.0,
						75.0,
						332.0,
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
					"text": "Slot 1 holds the function as it is now.",
					"patching_rect": [
						10.0,
						105.0,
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
					"maxclass": "comment",
					"text": "Change everything: other points, another working line, another domain.",
					"patching_rect": [
						10.0,
						130.0,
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
					"text": "clearall",
					"patching_rect": [
						10.0,
						155.0,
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
					"id": "obj-16",
					"maxclass": "message",
					"text": "add 0 -1 500 -1",
					"patching_rect": [
						84.0,
						155.0,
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
					"id": "obj-17",
					"maxclass": "message",
					"text": "line 1",
					"patching_rect": [
						201.0,
						155.0,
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
					"id": "obj-18",
					"maxclass": "message",
					"text": "setdomain 0 2000",
					"patching_rect": [
						262.0,
						155.0,
						115.0,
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
					"id": "obj-19",
					"maxclass": "comment",
					"text": "Recalling slot 1 sends the box clearall, the domains and ranges, each line's points, and the working line back: the function is as it was stored.",
					"patching_rect": [
						10.0,
						185.0,
						460.0,
						36.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-20",
					"maxclass": "comment",
					"text": "A recall is a series of messages, each an edit like any other: undo takes back the last of them, the add of (500, 0) on line 1.",
					"patching_rect": [
						10.0,
						225.0,
						460.0,
						36.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-21",
					"maxclass": "message",
					"text": "undo",
					"patching_rect": [
						10.0,
						265.0,
						41.0,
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
						152.0,
						617.0,
						152.0,
						617.0,
						122.0,
						627.5,
						122.0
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
						567.8333333333334,
						116.0,
						494.0,
						116.0,
						494.0,
						155.0,
						503.5,
						155.0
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
						186.0,
						617.0,
						186.0,
						617.0,
						156.0,
						627.5,
						156.0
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
						632.1666666666666,
						119.0,
						491.0,
						119.0,
						491.0,
						189.0,
						503.5,
						189.0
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
						220.0,
						617.0,
						220.0,
						617.0,
						190.0,
						627.5,
						190.0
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
						696.5,
						122.0,
						488.0,
						122.0,
						488.0,
						223.0,
						503.5,
						223.0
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
						254.0,
						617.0,
						254.0,
						617.0,
						224.0,
						627.5,
						224.0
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
						101.0,
						476.0,
						101.0,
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
						181.0,
						476.0,
						181.0,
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
						"obj-16",
						0
					],
					"destination": [
						"obj-2",
						0
					],
					"midpoints": [
						87.5,
						181.0,
						476.0,
						181.0,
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
						204.5,
						181.0,
						476.0,
						181.0,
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
						"obj-18",
						0
					],
					"destination": [
						"obj-2",
						0
					],
					"midpoints": [
						265.5,
						181.0,
						476.0,
						181.0,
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
						291.0,
						476.0,
						291.0,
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
