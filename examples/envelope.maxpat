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
			800.0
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
					"varname": "E"
				}
			},
			{
				"box": {
					"id": "obj-2",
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
					"id": "obj-3",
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
					"id": "obj-4",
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
					"id": "obj-5",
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
					"id": "obj-6",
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
					"id": "obj-7",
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
					"id": "obj-8",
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
					"id": "obj-9",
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
					"id": "obj-10",
					"maxclass": "comment",
					"text": "qurvel~ plays the function of the qurvel boxes of its name at audio rate. Here one box draws an envelope, a second draws a transfer curve, and two qurvel~ boxes play them into a sound file: a sine through the curve, shaped by the envelope.",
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
					"id": "obj-11",
					"maxclass": "message",
					"text": "add 0 0 40 1 b1 60 1 150 0.5 b0 100 0.4 400 0.45 800 0 b0 500 0.2",
					"patching_rect": [
						10.0,
						79.0,
						419.0,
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
					"id": "obj-12",
					"maxclass": "qurvel",
					"patching_rect": [
						500.0,
						386.0,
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
					"name": "shape",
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
					"varname": "T"
				}
			},
			{
				"box": {
					"id": "obj-13",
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
					"id": "obj-14",
					"maxclass": "message",
					"text": "",
					"patching_rect": [
						624.0,
						614.0,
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
					"id": "obj-15",
					"maxclass": "newobj",
					"text": "prepend set out1:",
					"patching_rect": [
						500.0,
						648.0,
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
					"id": "obj-16",
					"maxclass": "message",
					"text": "",
					"patching_rect": [
						624.0,
						648.0,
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
					"id": "obj-17",
					"maxclass": "newobj",
					"text": "prepend set out2:",
					"patching_rect": [
						500.0,
						682.0,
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
					"id": "obj-18",
					"maxclass": "message",
					"text": "",
					"patching_rect": [
						624.0,
						682.0,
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
					"id": "obj-19",
					"maxclass": "newobj",
					"text": "prepend set out3:",
					"patching_rect": [
						500.0,
						716.0,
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
					"id": "obj-20",
					"maxclass": "message",
					"text": "",
					"patching_rect": [
						624.0,
						716.0,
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
					"id": "obj-21",
					"maxclass": "message",
					"text": "add 0 -1 500 0 b0 200 0.9 b1 800 -0.9 1000 1",
					"patching_rect": [
						10.0,
						109.0,
						289.0,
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
					"maxclass": "newobj",
					"text": "cycle~ 220",
					"patching_rect": [
						500.0,
						762.0,
						78.0,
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
					"maxclass": "newobj",
					"text": "*~ 500",
					"patching_rect": [
						500.0,
						800.0,
						60.0,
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
					"maxclass": "newobj",
					"text": "+~ 500",
					"patching_rect": [
						500.0,
						838.0,
						60.0,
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
					"maxclass": "newobj",
					"text": "qurvel~ @name shape",
					"patching_rect": [
						500.0,
						876.0,
						134.0,
						22.0
					],
					"numinlets": 1,
					"numoutlets": 2,
					"outlettype": [
						"",
						""
					]
				}
			},
			{
				"box": {
					"id": "obj-26",
					"maxclass": "newobj",
					"text": "qurvel~ @name env @sustain 3",
					"patching_rect": [
						500.0,
						914.0,
						190.0,
						22.0
					],
					"numinlets": 1,
					"numoutlets": 2,
					"outlettype": [
						"",
						""
					]
				}
			},
			{
				"box": {
					"id": "obj-27",
					"maxclass": "newobj",
					"text": "*~ 0.5",
					"patching_rect": [
						500.0,
						952.0,
						60.0,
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
					"maxclass": "newobj",
					"text": "dac~",
					"patching_rect": [
						500.0,
						990.0,
						60.0,
						22.0
					],
					"numinlets": 2,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-29",
					"maxclass": "comment",
					"text": "The sine (cycle~ 220) scaled onto the curve's domain 0 .. 1000: X = 500 + 500 sin. The envelope, held at its point 3 (X 400) until release.",
					"patching_rect": [
						10.0,
						139.0,
						460.0,
						36.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-30",
					"maxclass": "message",
					"text": "play",
					"patching_rect": [
						10.0,
						179.0,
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
					"id": "obj-31",
					"maxclass": "message",
					"text": "release",
					"patching_rect": [
						59.0,
						179.0,
						59.0,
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
						"obj-1",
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
						"obj-2",
						0
					],
					"destination": [
						"obj-3",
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
						"obj-1",
						1
					],
					"destination": [
						"obj-4",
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
						"obj-4",
						0
					],
					"destination": [
						"obj-5",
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
						"obj-1",
						2
					],
					"destination": [
						"obj-6",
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
						"obj-6",
						0
					],
					"destination": [
						"obj-7",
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
						"obj-1",
						3
					],
					"destination": [
						"obj-8",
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
						"obj-8",
						0
					],
					"destination": [
						"obj-9",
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
						"obj-11",
						0
					],
					"destination": [
						"obj-1",
						0
					],
					"midpoints": [
						13.5,
						105.0,
						476.0,
						105.0,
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
						"obj-13",
						0
					],
					"destination": [
						"obj-14",
						0
					],
					"midpoints": [
						503.5,
						640.0,
						617.0,
						640.0,
						617.0,
						610.0,
						627.5,
						610.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-12",
						1
					],
					"destination": [
						"obj-15",
						0
					],
					"midpoints": [
						638.5,
						604.0,
						494.0,
						604.0,
						494.0,
						643.0,
						503.5,
						643.0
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
						"obj-16",
						0
					],
					"midpoints": [
						503.5,
						674.0,
						617.0,
						674.0,
						617.0,
						644.0,
						627.5,
						644.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-12",
						2
					],
					"destination": [
						"obj-17",
						0
					],
					"midpoints": [
						773.5,
						607.0,
						491.0,
						607.0,
						491.0,
						677.0,
						503.5,
						677.0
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
						"obj-18",
						0
					],
					"midpoints": [
						503.5,
						708.0,
						617.0,
						708.0,
						617.0,
						678.0,
						627.5,
						678.0
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-12",
						3
					],
					"destination": [
						"obj-19",
						0
					],
					"midpoints": [
						908.5,
						610.0,
						488.0,
						610.0,
						488.0,
						711.0,
						503.5,
						711.0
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
						"obj-20",
						0
					],
					"midpoints": [
						503.5,
						742.0,
						617.0,
						742.0,
						617.0,
						712.0,
						627.5,
						712.0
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
						"obj-12",
						0
					],
					"midpoints": [
						13.5,
						135.0,
						476.0,
						135.0,
						476.0,
						382.0,
						503.5,
						382.0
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
						"obj-23",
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
						"obj-24",
						0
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
						"obj-25",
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
						"obj-27",
						0
					],
					"midpoints": [
						503.5,
						902.0,
						485.0,
						902.0,
						485.0,
						946.0,
						503.5,
						946.0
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
						"obj-27",
						1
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
						"obj-28",
						0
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
						"obj-28",
						1
					]
				}
			},
			{
				"patchline": {
					"source": [
						"obj-30",
						0
					],
					"destination": [
						"obj-26",
						0
					],
					"midpoints": [
						13.5,
						205.0,
						476.0,
						205.0,
						476.0,
						910.0,
						503.5,
						910.0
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
						"obj-26",
						0
					],
					"midpoints": [
						62.5,
						205.0,
						476.0,
						205.0,
						476.0,
						910.0,
						503.5,
						910.0
					]
				}
			}
		]
	}
}
