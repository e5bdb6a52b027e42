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
			762.0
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
					"text": "share.qs: one function shown and edited by two boxes (name, refer, derefer, duplicate). Boxes with the same name share their points and their undo history, anywhere in the process; each keeps its own attributes, view and working line.",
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
					"name": "env",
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
						618.0,
						126.0,
						360.0,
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
						154.0,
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
						618.0,
						154.0,
						360.0,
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
						182.0,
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
						618.0,
						182.0,
						360.0,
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
						210.0,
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
						618.0,
						210.0,
						360.0,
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
					"maxclass": "qurvel",
					"patching_rect": [
						500.0,
						254.0,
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
					"name": "env",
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
					"varname": "B"
				}
			},
			{
				"box": {
					"id": "obj-12",
					"maxclass": "newobj",
					"text": "prepend set out0:",
					"patching_rect": [
						500.0,
						370.0,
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
					"id": "obj-13",
					"maxclass": "message",
					"text": "",
					"patching_rect": [
						618.0,
						370.0,
						360.0,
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
					"maxclass": "newobj",
					"text": "prepend set out1:",
					"patching_rect": [
						500.0,
						398.0,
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
					"id": "obj-15",
					"maxclass": "message",
					"text": "",
					"patching_rect": [
						618.0,
						398.0,
						360.0,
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
					"maxclass": "newobj",
					"text": "prepend set out2:",
					"patching_rect": [
						500.0,
						426.0,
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
					"id": "obj-17",
					"maxclass": "message",
					"text": "",
					"patching_rect": [
						618.0,
						426.0,
						360.0,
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
					"maxclass": "newobj",
					"text": "prepend set out3:",
					"patching_rect": [
						500.0,
						454.0,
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
					"id": "obj-19",
					"maxclass": "message",
					"text": "",
					"patching_rect": [
						618.0,
						454.0,
						360.0,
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
					"maxclass": "comment",
					"text": "Two boxes named env: the second joins the function that the first made.",
					"patching_rect": [
						10.0,
						65.0,
						460.0,
						21.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-21",
					"maxclass": "comment",
					"text": "A point added in A is in B too, and B reads it.",
					"patching_rect": [
						10.0,
						90.0,
						460.0,
						21.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-22",
					"maxclass": "message",
					"text": "add 0 0 1000 1",
					"patching_rect": [
						10.0,
						115.0,
						103.0,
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
					"id": "obj-23",
					"maxclass": "message",
					"text": "500",
					"patching_rect": [
						121.0,
						115.0,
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
					"id": "obj-24",
					"maxclass": "comment",
					"text": "An undo in B takes back the edit made in A; the \"modified\" notice goes to A, whose edit it was.",
					"patching_rect": [
						10.0,
						145.0,
						460.0,
						36.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-25",
					"maxclass": "message",
					"text": "undo",
					"patching_rect": [
						10.0,
						185.0,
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
					"id": "obj-26",
					"maxclass": "message",
					"text": "add 0 0 500 1 1000 0",
					"patching_rect": [
						59.0,
						185.0,
						140.0,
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
					"text": "duplicate without a name: B keeps a copy of its own, under no name. Its edits are no longer seen by A.",
					"patching_rect": [
						10.0,
						215.0,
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
					"text": "duplicate",
					"patching_rect": [
						10.0,
						255.0,
						72.0,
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
					"text": "add 250 0.25",
					"patching_rect": [
						90.0,
						255.0,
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
					"id": "obj-30",
					"maxclass": "comment",
					"text": "refer: B joins env again and shows A's points; its own copy is gone.",
					"patching_rect": [
						10.0,
						285.0,
						460.0,
						21.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-31",
					"maxclass": "message",
					"text": "refer env",
					"patching_rect": [
						10.0,
						310.0,
						72.0,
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
					"maxclass": "comment",
					"text": "derefer: B leaves env and starts over with an empty function. A keeps env.",
					"patching_rect": [
						10.0,
						340.0,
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
					"text": "derefer",
					"patching_rect": [
						10.0,
						365.0,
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
					"id": "obj-34",
					"maxclass": "comment",
					"text": "duplicate with a name: A, env's last box, takes its points to the new name solo; env is released. A box made later with the name solo joins A's function.",
					"patching_rect": [
						10.0,
						395.0,
						460.0,
						36.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-35",
					"maxclass": "message",
					"text": "duplicate solo",
					"patching_rect": [
						10.0,
						435.0,
						103.0,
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
					"id": "obj-36",
					"maxclass": "qurvel",
					"patching_rect": [
						500.0,
						498.0,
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
					"name": "solo",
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
					"varname": "C"
				}
			},
			{
				"box": {
					"id": "obj-37",
					"maxclass": "newobj",
					"text": "prepend set out0:",
					"patching_rect": [
						500.0,
						614.0,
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
					"id": "obj-38",
					"maxclass": "message",
					"text": "",
					"patching_rect": [
						618.0,
						614.0,
						360.0,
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
					"id": "obj-39",
					"maxclass": "newobj",
					"text": "prepend set out1:",
					"patching_rect": [
						500.0,
						642.0,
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
					"id": "obj-40",
					"maxclass": "message",
					"text": "",
					"patching_rect": [
						618.0,
						642.0,
						360.0,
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
					"id": "obj-41",
					"maxclass": "newobj",
					"text": "prepend set out2:",
					"patching_rect": [
						500.0,
						670.0,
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
					"id": "obj-42",
					"maxclass": "message",
					"text": "",
					"patching_rect": [
						618.0,
						670.0,
						360.0,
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
					"id": "obj-43",
					"maxclass": "newobj",
					"text": "prepend set out3:",
					"patching_rect": [
						500.0,
						698.0,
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
					"id": "obj-44",
					"maxclass": "message",
					"text": "",
					"patching_rect": [
						618.0,
						698.0,
						360.0,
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
					"id": "obj-45",
					"maxclass": "comment",
					"text": "refer to a name that no box uses starts an empty function under it; C leaves solo to A.",
					"patching_rect": [
						10.0,
						465.0,
						460.0,
						36.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-46",
					"maxclass": "message",
					"text": "refer fresh",
					"patching_rect": [
						10.0,
						505.0,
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
					"id": "obj-47",
					"maxclass": "comment",
					"text": "A box cannot duplicate to its own name, nor to a name in use.",
					"patching_rect": [
						10.0,
						535.0,
						460.0,
						21.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-48",
					"maxclass": "message",
					"text": "duplicate solo",
					"patching_rect": [
						10.0,
						560.0,
						103.0,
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
					"id": "obj-49",
					"maxclass": "message",
					"text": "duplicate fresh",
					"patching_rect": [
						121.0,
						560.0,
						109.0,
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
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-11",
						0
					],
					"destination": [
						"obj-12",
						0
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
						"obj-13",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-11",
						1
					],
					"destination": [
						"obj-14",
						0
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
						"obj-15",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-11",
						2
					],
					"destination": [
						"obj-16",
						0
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
						"obj-17",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-11",
						3
					],
					"destination": [
						"obj-18",
						0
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
						"obj-19",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-22",
						0
					],
					"destination": [
						"obj-2",
						0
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
						"obj-11",
						0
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
						"obj-11",
						0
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
						"obj-11",
						0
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
						"obj-11",
						0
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
						"obj-11",
						0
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
						"obj-11",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-35",
						0
					],
					"destination": [
						"obj-2",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-36",
						0
					],
					"destination": [
						"obj-37",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-37",
						0
					],
					"destination": [
						"obj-38",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-36",
						1
					],
					"destination": [
						"obj-39",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-39",
						0
					],
					"destination": [
						"obj-40",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-36",
						2
					],
					"destination": [
						"obj-41",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-41",
						0
					],
					"destination": [
						"obj-42",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-36",
						3
					],
					"destination": [
						"obj-43",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-43",
						0
					],
					"destination": [
						"obj-44",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-46",
						0
					],
					"destination": [
						"obj-36",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-48",
						0
					],
					"destination": [
						"obj-2",
						0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-49",
						0
					],
					"destination": [
						"obj-2",
						0
					]
				}
			}
		]
	}
}
