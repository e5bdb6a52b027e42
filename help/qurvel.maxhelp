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
			1024.0,
			768.0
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
					"text": "qurvel",
					"patching_rect": [
						10.0,
						8.0,
						300.0,
						32.0
					],
					"fontsize": 24.0,
					"numinlets": 1,
					"numoutlets": 0,
					"fontface": 1
				}
			},
			{
				"box": {
					"id": "obj-2",
					"maxclass": "comment",
					"text": "Draw, edit and read breakpoint functions of lines and curves",
					"patching_rect": [
						10.0,
						40.0,
						600.0,
						24.0
					],
					"fontsize": 13.0,
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-3",
					"maxclass": "comment",
					"text": "Reference: the qurvel page of the documentation (docs/refpages/qurvel.maxref.xml); in Max, right-click the box and choose Open qurvel Reference.",
					"patching_rect": [
						10.0,
						64.0,
						900.0,
						21.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-4",
					"maxclass": "comment",
					"text": "The tabs above show the messages, the mouse and the attributes, one page each. Open a tab and click its message boxes.",
					"patching_rect": [
						10.0,
						100.0,
						600.0,
						36.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			},
			{
				"box": {
					"id": "obj-5",
					"maxclass": "newobj",
					"text": "p basic",
					"patching_rect": [
						10.0,
						140.0,
						140.0,
						22.0
					],
					"numinlets": 0,
					"numoutlets": 0,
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
							0.0,
							26.0,
							1024.0,
							768.0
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
									"text": "qurvel",
									"patching_rect": [
										10.0,
										8.0,
										300.0,
										32.0
									],
									"fontsize": 24.0,
									"numinlets": 1,
									"numoutlets": 0,
									"fontface": 1
								}
							},
							{
								"box": {
									"id": "obj-2",
									"maxclass": "comment",
									"text": "Draw, edit and read breakpoint functions of lines and curves",
									"patching_rect": [
										10.0,
										40.0,
										600.0,
										24.0
									],
									"fontsize": 13.0,
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-3",
									"maxclass": "comment",
									"text": "Reference: the qurvel page of the documentation (docs/refpages/qurvel.maxref.xml); in Max, right-click the box and choose Open qurvel Reference.",
									"patching_rect": [
										10.0,
										64.0,
										900.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-4",
									"maxclass": "comment",
									"text": "Send a number X: out comes the Y of the working line at X. Click the message boxes from the top down.",
									"patching_rect": [
										10.0,
										90.0,
										490.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-5",
									"maxclass": "qurvel",
									"patching_rect": [
										510.0,
										94.0,
										410.0,
										190.0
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
									"add": [
										"l",
										0,
										0.0,
										0.0,
										500.0,
										1.0,
										1000.0,
										0.0
									]
								}
							},
							{
								"box": {
									"id": "obj-6",
									"maxclass": "message",
									"text": "clear, add 0 0 500 1 1000 0",
									"patching_rect": [
										270.0,
										136.0,
										183.0,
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
									"maxclass": "comment",
									"text": "add X Y ...: points, kept in order of X. clear first empties the working line.",
									"patching_rect": [
										10.0,
										136.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-8",
									"maxclass": "message",
									"text": "clear, add 0 0 b1 300 1 1000 0",
									"patching_rect": [
										270.0,
										178.0,
										202.0,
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
									"maxclass": "comment",
									"text": "b1 X Y after a point is its outgoing control point: the segment after it curves.",
									"patching_rect": [
										10.0,
										178.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-10",
									"maxclass": "message",
									"text": "add 750 0.25",
									"patching_rect": [
										270.0,
										220.0,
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
									"id": "obj-11",
									"maxclass": "comment",
									"text": "A point between the others goes in its place.",
									"patching_rect": [
										10.0,
										220.0,
										250.0,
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
									"text": "250",
									"patching_rect": [
										270.0,
										262.0,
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
									"id": "obj-13",
									"maxclass": "message",
									"text": "750.",
									"patching_rect": [
										313.0,
										262.0,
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
									"id": "obj-14",
									"maxclass": "comment",
									"text": "A number (int or float) X: the Y at X, in the number box under the left outlet.",
									"patching_rect": [
										10.0,
										262.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-15",
									"maxclass": "message",
									"text": "1 600 0.5",
									"patching_rect": [
										270.0,
										304.0,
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
									"id": "obj-16",
									"maxclass": "message",
									"text": "900 0.1",
									"patching_rect": [
										350.0,
										304.0,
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
									"id": "obj-17",
									"maxclass": "comment",
									"text": "Three numbers move a point: INDEX X Y. Two (X Y) add one.",
									"patching_rect": [
										10.0,
										304.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-18",
									"maxclass": "message",
									"text": "undo",
									"patching_rect": [
										270.0,
										346.0,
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
									"id": "obj-19",
									"maxclass": "message",
									"text": "redo",
									"patching_rect": [
										319.0,
										346.0,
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
									"id": "obj-20",
									"maxclass": "comment",
									"text": "undo takes back the last edit, by message or with the mouse; redo does it again.",
									"patching_rect": [
										10.0,
										346.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-21",
									"maxclass": "flonum",
									"patching_rect": [
										510.0,
										304.0,
										70.0,
										22.0
									],
									"numinlets": 1,
									"numoutlets": 2,
									"outlettype": [
										"",
										"bang"
									],
									"parameter_enable": 0
								}
							},
							{
								"box": {
									"id": "obj-22",
									"maxclass": "comment",
									"text": "Y (out 0)",
									"patching_rect": [
										582.0,
										306.0,
										62.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-23",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										644.0,
										336.0,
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
									"id": "obj-24",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										368.0,
										345.0,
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
									"maxclass": "comment",
									"text": "samples (outlet 1)",
									"patching_rect": [
										510.0,
										370.0,
										115.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-26",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										779.0,
										336.0,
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
									"id": "obj-27",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										398.0,
										345.0,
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
									"maxclass": "comment",
									"text": "points (outlet 2)",
									"patching_rect": [
										510.0,
										400.0,
										115.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-29",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										913.0,
										336.0,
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
									"id": "obj-30",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										428.0,
										345.0,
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
									"maxclass": "comment",
									"text": "changed (outlet 3)",
									"patching_rect": [
										510.0,
										430.0,
										115.0,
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
										"obj-6",
										0
									],
									"destination": [
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										161.0,
										505.0,
										161.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										203.0,
										505.0,
										203.0,
										505.0,
										88.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-10",
										0
									],
									"destination": [
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										245.0,
										505.0,
										245.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										287.0,
										505.0,
										287.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										316.5,
										287.0,
										505.0,
										287.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										329.0,
										505.0,
										329.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										353.5,
										329.0,
										505.0,
										329.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										371.0,
										505.0,
										371.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										322.5,
										371.0,
										505.0,
										371.0,
										505.0,
										88.0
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
										"obj-21",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-5",
										1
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
										"obj-5",
										2
									],
									"destination": [
										"obj-26",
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
										"obj-27",
										0
									],
									"midpoints": [
										782.5,
										363.0,
										630.0,
										363.0,
										630.0,
										394.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-5",
										3
									],
									"destination": [
										"obj-29",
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
										"obj-30",
										0
									],
									"midpoints": [
										916.5,
										363.0,
										630.0,
										363.0,
										630.0,
										424.0
									]
								}
							}
						],
						"showontab": 1
					}
				}
			},
			{
				"box": {
					"id": "obj-6",
					"maxclass": "newobj",
					"text": "p lines and curves",
					"patching_rect": [
						10.0,
						170.0,
						140.0,
						22.0
					],
					"numinlets": 0,
					"numoutlets": 0,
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
							0.0,
							26.0,
							1024.0,
							768.0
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
									"text": "qurvel",
									"patching_rect": [
										10.0,
										8.0,
										300.0,
										32.0
									],
									"fontsize": 24.0,
									"numinlets": 1,
									"numoutlets": 0,
									"fontface": 1
								}
							},
							{
								"box": {
									"id": "obj-2",
									"maxclass": "comment",
									"text": "Draw, edit and read breakpoint functions of lines and curves",
									"patching_rect": [
										10.0,
										40.0,
										600.0,
										24.0
									],
									"fontsize": 13.0,
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-3",
									"maxclass": "comment",
									"text": "Reference: the qurvel page of the documentation (docs/refpages/qurvel.maxref.xml); in Max, right-click the box and choose Open qurvel Reference.",
									"patching_rect": [
										10.0,
										64.0,
										900.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-4",
									"maxclass": "comment",
									"text": "A box holds nlines lines (@nlines 2 here, set when the box is made). One of them, the working line, is drawn in front, edited and read.",
									"patching_rect": [
										10.0,
										90.0,
										490.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-5",
									"maxclass": "qurvel",
									"patching_rect": [
										510.0,
										94.0,
										410.0,
										190.0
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
									"readmultiline": 1,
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
									"add": [
										"l",
										0,
										0.0,
										0.0,
										500.0,
										1.0,
										1000.0,
										0.0,
										"l",
										1,
										0.0,
										-0.5,
										1000.0,
										0.5
									]
								}
							},
							{
								"box": {
									"id": "obj-6",
									"maxclass": "message",
									"text": "clear, add 0 0 500 0.6 b0 300 0.6 b1 700 0.6 1000 0",
									"patching_rect": [
										10.0,
										178.0,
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
									"id": "obj-7",
									"maxclass": "comment",
									"text": "b0 X Y before a point's b1 is its incoming control point; both make a cubic curve.",
									"patching_rect": [
										10.0,
										136.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-8",
									"maxclass": "message",
									"text": "add l 1 500 0.2",
									"patching_rect": [
										270.0,
										206.0,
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
									"id": "obj-9",
									"maxclass": "comment",
									"text": "l LINE sends the points after it to that line, whatever the working line is.",
									"patching_rect": [
										10.0,
										206.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-10",
									"maxclass": "message",
									"text": "line 1",
									"patching_rect": [
										270.0,
										248.0,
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
									"id": "obj-11",
									"maxclass": "message",
									"text": "line 0",
									"patching_rect": [
										331.0,
										248.0,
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
									"id": "obj-12",
									"maxclass": "comment",
									"text": "line: the working line, which numbers read and the mouse edits.",
									"patching_rect": [
										10.0,
										248.0,
										250.0,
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
									"text": "readmultiline 1, 250",
									"patching_rect": [
										270.0,
										290.0,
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
									"id": "obj-14",
									"maxclass": "comment",
									"text": "readmultiline 1: a number gives a list LINE Y for every line that has points; the route under the box shows each line's Y.",
									"patching_rect": [
										10.0,
										290.0,
										250.0,
										51.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-15",
									"maxclass": "message",
									"text": "readmultiline 0, 250",
									"patching_rect": [
										270.0,
										347.0,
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
									"id": "obj-16",
									"maxclass": "comment",
									"text": "readmultiline 0: a number reads the working line only.",
									"patching_rect": [
										10.0,
										347.0,
										250.0,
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
									"text": "hideotherlines 1",
									"patching_rect": [
										270.0,
										389.0,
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
									"id": "obj-18",
									"maxclass": "message",
									"text": "hideotherlines 0",
									"patching_rect": [
										270.0,
										417.0,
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
									"text": "hideotherlines 1 draws the working line only.",
									"patching_rect": [
										10.0,
										389.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-20",
									"maxclass": "message",
									"text": "readline 0",
									"patching_rect": [
										270.0,
										445.0,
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
									"id": "obj-21",
									"maxclass": "message",
									"text": "readline 1",
									"patching_rect": [
										356.0,
										445.0,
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
									"id": "obj-22",
									"maxclass": "comment",
									"text": "readline draws a line at the last X read.",
									"patching_rect": [
										10.0,
										445.0,
										250.0,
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
									"text": "iter 20",
									"patching_rect": [
										270.0,
										473.0,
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
									"id": "obj-24",
									"maxclass": "message",
									"text": "eps -8",
									"patching_rect": [
										337.0,
										473.0,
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
									"maxclass": "comment",
									"text": "A curve's Y is found by a root finder: iter bounds its steps (5 to 30), eps its accuracy, 10 to the power eps (-20 to 10).",
									"patching_rect": [
										10.0,
										473.0,
										250.0,
										51.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-26",
									"maxclass": "message",
									"text": "noerror 1",
									"patching_rect": [
										270.0,
										530.0,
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
									"id": "obj-27",
									"maxclass": "message",
									"text": "noerror 0",
									"patching_rect": [
										350.0,
										530.0,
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
									"id": "obj-28",
									"maxclass": "comment",
									"text": "noerror 1 silences the reports of the root finder and of lack of memory.",
									"patching_rect": [
										10.0,
										530.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-29",
									"maxclass": "newobj",
									"text": "route 0 1",
									"patching_rect": [
										510.0,
										304.0,
										70.0,
										22.0
									],
									"numinlets": 2,
									"numoutlets": 3,
									"outlettype": [
										"",
										"",
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-30",
									"maxclass": "flonum",
									"patching_rect": [
										510.0,
										336.0,
										70.0,
										22.0
									],
									"numinlets": 1,
									"numoutlets": 2,
									"outlettype": [
										"",
										"bang"
									],
									"parameter_enable": 0
								}
							},
							{
								"box": {
									"id": "obj-31",
									"maxclass": "comment",
									"text": "line 0",
									"patching_rect": [
										582.0,
										338.0,
										38.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-32",
									"maxclass": "flonum",
									"patching_rect": [
										655.0,
										336.0,
										70.0,
										22.0
									],
									"numinlets": 1,
									"numoutlets": 2,
									"outlettype": [
										"",
										"bang"
									],
									"parameter_enable": 0
								}
							},
							{
								"box": {
									"id": "obj-33",
									"maxclass": "comment",
									"text": "line 1",
									"patching_rect": [
										727.0,
										338.0,
										38.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-34",
									"maxclass": "flonum",
									"patching_rect": [
										790.0,
										336.0,
										70.0,
										22.0
									],
									"numinlets": 1,
									"numoutlets": 2,
									"outlettype": [
										"",
										"bang"
									],
									"parameter_enable": 0
								}
							},
							{
								"box": {
									"id": "obj-35",
									"maxclass": "comment",
									"text": "Y",
									"patching_rect": [
										862.0,
										338.0,
										38.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-36",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										644.0,
										368.0,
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
									"id": "obj-37",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										400.0,
										345.0,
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
									"maxclass": "comment",
									"text": "samples (outlet 1)",
									"patching_rect": [
										510.0,
										402.0,
										115.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-39",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										779.0,
										368.0,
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
									"id": "obj-40",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										430.0,
										345.0,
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
									"maxclass": "comment",
									"text": "points (outlet 2)",
									"patching_rect": [
										510.0,
										432.0,
										115.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-42",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										913.0,
										368.0,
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
									"id": "obj-43",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										460.0,
										345.0,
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
									"maxclass": "comment",
									"text": "changed (outlet 3)",
									"patching_rect": [
										510.0,
										462.0,
										115.0,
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
										"obj-6",
										0
									],
									"destination": [
										"obj-5",
										0
									],
									"midpoints": [
										13.5,
										203.0,
										505.0,
										203.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										231.0,
										505.0,
										231.0,
										505.0,
										88.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-10",
										0
									],
									"destination": [
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										273.0,
										505.0,
										273.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										334.5,
										273.0,
										505.0,
										273.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										315.0,
										505.0,
										315.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										372.0,
										505.0,
										372.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										414.0,
										505.0,
										414.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										442.0,
										505.0,
										442.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										470.0,
										505.0,
										470.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										359.5,
										470.0,
										505.0,
										470.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										498.0,
										505.0,
										498.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										340.5,
										498.0,
										505.0,
										498.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										555.0,
										505.0,
										555.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										353.5,
										555.0,
										505.0,
										555.0,
										505.0,
										88.0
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
										"obj-29",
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
										"obj-30",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-29",
										1
									],
									"destination": [
										"obj-32",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-29",
										2
									],
									"destination": [
										"obj-34",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-5",
										1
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
										"obj-5",
										2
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
									],
									"midpoints": [
										782.5,
										395.0,
										630.0,
										395.0,
										630.0,
										426.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-5",
										3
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
										"obj-42",
										0
									],
									"destination": [
										"obj-43",
										0
									],
									"midpoints": [
										916.5,
										395.0,
										630.0,
										395.0,
										630.0,
										456.0
									]
								}
							}
						],
						"showontab": 1
					}
				}
			},
			{
				"box": {
					"id": "obj-7",
					"maxclass": "newobj",
					"text": "p editing by message",
					"patching_rect": [
						10.0,
						200.0,
						140.0,
						22.0
					],
					"numinlets": 0,
					"numoutlets": 0,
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
							0.0,
							26.0,
							1024.0,
							768.0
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
									"text": "qurvel",
									"patching_rect": [
										10.0,
										8.0,
										300.0,
										32.0
									],
									"fontsize": 24.0,
									"numinlets": 1,
									"numoutlets": 0,
									"fontface": 1
								}
							},
							{
								"box": {
									"id": "obj-2",
									"maxclass": "comment",
									"text": "Draw, edit and read breakpoint functions of lines and curves",
									"patching_rect": [
										10.0,
										40.0,
										600.0,
										24.0
									],
									"fontsize": 13.0,
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-3",
									"maxclass": "comment",
									"text": "Reference: the qurvel page of the documentation (docs/refpages/qurvel.maxref.xml); in Max, right-click the box and choose Open qurvel Reference.",
									"patching_rect": [
										10.0,
										64.0,
										900.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-4",
									"maxclass": "comment",
									"text": "Points are numbered from 0 in order of X; these messages edit the working line.",
									"patching_rect": [
										10.0,
										90.0,
										490.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-5",
									"maxclass": "qurvel",
									"patching_rect": [
										510.0,
										94.0,
										410.0,
										190.0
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
									"add": [
										"l",
										0,
										0.0,
										0.0,
										250.0,
										0.5,
										500.0,
										1.0,
										1000.0,
										0.0
									]
								}
							},
							{
								"box": {
									"id": "obj-6",
									"maxclass": "message",
									"text": "set 1 300 0.8",
									"patching_rect": [
										270.0,
										121.0,
										97.0,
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
									"maxclass": "comment",
									"text": "set INDEX X Y moves a point, kept inside setdomain and setrange.",
									"patching_rect": [
										10.0,
										121.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-8",
									"maxclass": "message",
									"text": "nth 2",
									"patching_rect": [
										270.0,
										163.0,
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
									"id": "obj-9",
									"maxclass": "comment",
									"text": "nth INDEX sends the Y of that point out of the left outlet.",
									"patching_rect": [
										10.0,
										163.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-10",
									"maxclass": "message",
									"text": "clear 1",
									"patching_rect": [
										270.0,
										205.0,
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
									"id": "obj-11",
									"maxclass": "comment",
									"text": "clear INDEX ... removes those points; clear alone empties the working line.",
									"patching_rect": [
										10.0,
										205.0,
										250.0,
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
									"text": "clearall",
									"patching_rect": [
										270.0,
										247.0,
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
									"id": "obj-13",
									"maxclass": "comment",
									"text": "clearall empties every line.",
									"patching_rect": [
										10.0,
										247.0,
										250.0,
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
									"text": "list 0 0 1000 1",
									"patching_rect": [
										270.0,
										275.0,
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
									"id": "obj-15",
									"maxclass": "comment",
									"text": "list: two numbers, or four and more, add points; three move one.",
									"patching_rect": [
										10.0,
										275.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-16",
									"maxclass": "message",
									"text": "setdomain 0 2000",
									"patching_rect": [
										270.0,
										317.0,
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
									"id": "obj-17",
									"maxclass": "message",
									"text": "setdomain 0 1000",
									"patching_rect": [
										270.0,
										345.0,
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
									"id": "obj-18",
									"maxclass": "comment",
									"text": "setdomain and setrange: the X and Y the points take. The points of the working line are rescaled onto them.",
									"patching_rect": [
										10.0,
										317.0,
										250.0,
										51.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-19",
									"maxclass": "message",
									"text": "setrange 0 1",
									"patching_rect": [
										270.0,
										374.0,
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
									"id": "obj-20",
									"maxclass": "message",
									"text": "setrange -1 1",
									"patching_rect": [
										368.0,
										374.0,
										97.0,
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
									"maxclass": "flonum",
									"patching_rect": [
										510.0,
										304.0,
										70.0,
										22.0
									],
									"numinlets": 1,
									"numoutlets": 2,
									"outlettype": [
										"",
										"bang"
									],
									"parameter_enable": 0
								}
							},
							{
								"box": {
									"id": "obj-22",
									"maxclass": "comment",
									"text": "Y (out 0)",
									"patching_rect": [
										582.0,
										306.0,
										62.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-23",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										644.0,
										336.0,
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
									"id": "obj-24",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										368.0,
										345.0,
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
									"maxclass": "comment",
									"text": "samples (outlet 1)",
									"patching_rect": [
										510.0,
										370.0,
										115.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-26",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										779.0,
										336.0,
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
									"id": "obj-27",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										398.0,
										345.0,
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
									"maxclass": "comment",
									"text": "points (outlet 2)",
									"patching_rect": [
										510.0,
										400.0,
										115.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-29",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										913.0,
										336.0,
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
									"id": "obj-30",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										428.0,
										345.0,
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
									"maxclass": "comment",
									"text": "changed (outlet 3)",
									"patching_rect": [
										510.0,
										430.0,
										115.0,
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
										"obj-6",
										0
									],
									"destination": [
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										146.0,
										505.0,
										146.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										188.0,
										505.0,
										188.0,
										505.0,
										88.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-10",
										0
									],
									"destination": [
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										230.0,
										505.0,
										230.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										272.0,
										505.0,
										272.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										300.0,
										505.0,
										300.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										342.0,
										505.0,
										342.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										370.0,
										505.0,
										370.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										399.0,
										505.0,
										399.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										371.5,
										399.0,
										505.0,
										399.0,
										505.0,
										88.0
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
										"obj-21",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-5",
										1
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
										"obj-5",
										2
									],
									"destination": [
										"obj-26",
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
										"obj-27",
										0
									],
									"midpoints": [
										782.5,
										363.0,
										630.0,
										363.0,
										630.0,
										394.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-5",
										3
									],
									"destination": [
										"obj-29",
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
										"obj-30",
										0
									],
									"midpoints": [
										916.5,
										363.0,
										630.0,
										363.0,
										630.0,
										424.0
									]
								}
							}
						],
						"showontab": 1
					}
				}
			},
			{
				"box": {
					"id": "obj-8",
					"maxclass": "newobj",
					"text": "p the mouse",
					"patching_rect": [
						10.0,
						230.0,
						140.0,
						22.0
					],
					"numinlets": 0,
					"numoutlets": 0,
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
							0.0,
							26.0,
							1024.0,
							768.0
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
									"text": "qurvel",
									"patching_rect": [
										10.0,
										8.0,
										300.0,
										32.0
									],
									"fontsize": 24.0,
									"numinlets": 1,
									"numoutlets": 0,
									"fontface": 1
								}
							},
							{
								"box": {
									"id": "obj-2",
									"maxclass": "comment",
									"text": "Draw, edit and read breakpoint functions of lines and curves",
									"patching_rect": [
										10.0,
										40.0,
										600.0,
										24.0
									],
									"fontsize": 13.0,
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-3",
									"maxclass": "comment",
									"text": "Reference: the qurvel page of the documentation (docs/refpages/qurvel.maxref.xml); in Max, right-click the box and choose Open qurvel Reference.",
									"patching_rect": [
										10.0,
										64.0,
										900.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-4",
									"maxclass": "comment",
									"text": "Edit the working line with the mouse; outlet 3 bangs after every change made so. Hover over the box: the legend at the top shows the point under the mouse.",
									"patching_rect": [
										10.0,
										90.0,
										490.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-5",
									"maxclass": "qurvel",
									"patching_rect": [
										510.0,
										94.0,
										410.0,
										190.0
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
									"add": [
										"l",
										0,
										0.0,
										0.0,
										500.0,
										1.0,
										1000.0,
										0.0
									]
								}
							},
							{
								"box": {
									"id": "obj-6",
									"maxclass": "comment",
									"text": "1. Click on empty space: adds a point (in a symmetry mode, with its partner). While a point is selected, the first click only deselects it; a second click adds.",
									"patching_rect": [
										10.0,
										136.0,
										490.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-7",
									"maxclass": "comment",
									"text": "2. Drag a point: moves it between its neighbours.",
									"patching_rect": [
										10.0,
										178.0,
										490.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-8",
									"maxclass": "comment",
									"text": "3. Alt-click (Option-click) a point: deletes it; on a control point: removes it.",
									"patching_rect": [
										10.0,
										205.0,
										490.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-9",
									"maxclass": "comment",
									"text": "4. Control-press a point, then drag left or right: pulls out its incoming (left) or outgoing (right) control point. Drag a control point to shape the curve.",
									"patching_rect": [
										10.0,
										232.0,
										490.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-10",
									"maxclass": "comment",
									"text": "5. Control-shift-press (or right-press) a point: puts both control points onto it; a shift drag then pulls one out and moves the other opposite it.",
									"patching_rect": [
										10.0,
										274.0,
										490.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-11",
									"maxclass": "comment",
									"text": "6. Control-right-click a point: fixes it, or frees it again.",
									"patching_rect": [
										10.0,
										316.0,
										490.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-12",
									"maxclass": "comment",
									"text": "7. Control-right-double-click: fixes every point, or frees them all.",
									"patching_rect": [
										10.0,
										343.0,
										490.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-13",
									"maxclass": "message",
									"text": "clickadd 0",
									"patching_rect": [
										270.0,
										370.0,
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
									"id": "obj-14",
									"maxclass": "message",
									"text": "clickadd 1",
									"patching_rect": [
										356.0,
										370.0,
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
									"id": "obj-15",
									"maxclass": "comment",
									"text": "clickadd 0: a click no longer adds points.",
									"patching_rect": [
										10.0,
										370.0,
										250.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-16",
									"maxclass": "message",
									"text": "clickmove 0",
									"patching_rect": [
										270.0,
										398.0,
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
									"id": "obj-17",
									"maxclass": "message",
									"text": "clickmove 1",
									"patching_rect": [
										362.0,
										398.0,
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
									"id": "obj-18",
									"maxclass": "comment",
									"text": "clickmove 0: points can no longer be dragged.",
									"patching_rect": [
										10.0,
										398.0,
										250.0,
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
									"text": "allowedit 0",
									"patching_rect": [
										270.0,
										440.0,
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
									"id": "obj-20",
									"maxclass": "message",
									"text": "allowedit 1",
									"patching_rect": [
										362.0,
										440.0,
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
									"id": "obj-21",
									"maxclass": "comment",
									"text": "allowedit 0: the mouse edits nothing.",
									"patching_rect": [
										10.0,
										440.0,
										250.0,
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
									"text": "legend 0",
									"patching_rect": [
										270.0,
										468.0,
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
									"id": "obj-23",
									"maxclass": "message",
									"text": "legend 1",
									"patching_rect": [
										344.0,
										468.0,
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
									"id": "obj-24",
									"maxclass": "comment",
									"text": "legend 0: no legend at the top.",
									"patching_rect": [
										10.0,
										468.0,
										250.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-25",
									"maxclass": "message",
									"text": "hidepoints 1",
									"patching_rect": [
										270.0,
										496.0,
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
									"id": "obj-26",
									"maxclass": "message",
									"text": "hidepoints 0",
									"patching_rect": [
										368.0,
										496.0,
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
									"id": "obj-27",
									"maxclass": "comment",
									"text": "hidepoints 1: the points are not drawn.",
									"patching_rect": [
										10.0,
										496.0,
										250.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-28",
									"maxclass": "message",
									"text": "clicksustain 0",
									"patching_rect": [
										270.0,
										524.0,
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
									"id": "obj-29",
									"maxclass": "message",
									"text": "autosustain 1",
									"patching_rect": [
										381.0,
										524.0,
										97.0,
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
									"text": "clicksustain and autosustain are kept and saved; nothing reads them yet.",
									"patching_rect": [
										10.0,
										524.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-31",
									"maxclass": "flonum",
									"patching_rect": [
										510.0,
										304.0,
										70.0,
										22.0
									],
									"numinlets": 1,
									"numoutlets": 2,
									"outlettype": [
										"",
										"bang"
									],
									"parameter_enable": 0
								}
							},
							{
								"box": {
									"id": "obj-32",
									"maxclass": "comment",
									"text": "Y (out 0)",
									"patching_rect": [
										582.0,
										306.0,
										62.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-33",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										644.0,
										336.0,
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
									"id": "obj-34",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										368.0,
										345.0,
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
									"id": "obj-35",
									"maxclass": "comment",
									"text": "samples (outlet 1)",
									"patching_rect": [
										510.0,
										370.0,
										115.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-36",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										779.0,
										336.0,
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
									"id": "obj-37",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										398.0,
										345.0,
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
									"maxclass": "comment",
									"text": "points (outlet 2)",
									"patching_rect": [
										510.0,
										400.0,
										115.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-39",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										913.0,
										336.0,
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
									"id": "obj-40",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										428.0,
										345.0,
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
									"maxclass": "comment",
									"text": "changed (outlet 3)",
									"patching_rect": [
										510.0,
										430.0,
										115.0,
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
										"obj-13",
										0
									],
									"destination": [
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										395.0,
										505.0,
										395.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										359.5,
										395.0,
										505.0,
										395.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										423.0,
										505.0,
										423.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										365.5,
										423.0,
										505.0,
										423.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										465.0,
										505.0,
										465.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										365.5,
										465.0,
										505.0,
										465.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										493.0,
										505.0,
										493.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										347.5,
										493.0,
										505.0,
										493.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										521.0,
										505.0,
										521.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										371.5,
										521.0,
										505.0,
										521.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										549.0,
										505.0,
										549.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										384.5,
										549.0,
										505.0,
										549.0,
										505.0,
										88.0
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
										"obj-31",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-5",
										1
									],
									"destination": [
										"obj-33",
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
										"obj-34",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-5",
										2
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
										"obj-36",
										0
									],
									"destination": [
										"obj-37",
										0
									],
									"midpoints": [
										782.5,
										363.0,
										630.0,
										363.0,
										630.0,
										394.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-5",
										3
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
									],
									"midpoints": [
										916.5,
										363.0,
										630.0,
										363.0,
										630.0,
										424.0
									]
								}
							}
						],
						"showontab": 1
					}
				}
			},
			{
				"box": {
					"id": "obj-9",
					"maxclass": "newobj",
					"text": "p symmetry and fixing",
					"patching_rect": [
						10.0,
						260.0,
						140.0,
						22.0
					],
					"numinlets": 0,
					"numoutlets": 0,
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
							0.0,
							26.0,
							1024.0,
							768.0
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
									"text": "qurvel",
									"patching_rect": [
										10.0,
										8.0,
										300.0,
										32.0
									],
									"fontsize": 24.0,
									"numinlets": 1,
									"numoutlets": 0,
									"fontface": 1
								}
							},
							{
								"box": {
									"id": "obj-2",
									"maxclass": "comment",
									"text": "Draw, edit and read breakpoint functions of lines and curves",
									"patching_rect": [
										10.0,
										40.0,
										600.0,
										24.0
									],
									"fontsize": 13.0,
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-3",
									"maxclass": "comment",
									"text": "Reference: the qurvel page of the documentation (docs/refpages/qurvel.maxref.xml); in Max, right-click the box and choose Open qurvel Reference.",
									"patching_rect": [
										10.0,
										64.0,
										900.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-4",
									"maxclass": "comment",
									"text": "editmode: how the mouse adds and moves points. A fixed point cannot be changed with the mouse; messages still change it.",
									"patching_rect": [
										10.0,
										90.0,
										490.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-5",
									"maxclass": "qurvel",
									"patching_rect": [
										510.0,
										94.0,
										410.0,
										190.0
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
									"add": [
										"l",
										0,
										0.0,
										-1.0,
										1000.0,
										-1.0
									]
								}
							},
							{
								"box": {
									"id": "obj-6",
									"maxclass": "message",
									"text": "editmode 0",
									"patching_rect": [
										270.0,
										136.0,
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
									"id": "obj-7",
									"maxclass": "comment",
									"text": "editmode 0: Normal; the mouse adds and moves one point at a time.",
									"patching_rect": [
										10.0,
										136.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-8",
									"maxclass": "message",
									"text": "editmode 1",
									"patching_rect": [
										270.0,
										178.0,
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
									"id": "obj-9",
									"maxclass": "comment",
									"text": "editmode 1: Vertical Symmetry; a click adds a partner mirrored across the middle of setdomain, and a drag moves both.",
									"patching_rect": [
										10.0,
										178.0,
										250.0,
										51.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-10",
									"maxclass": "message",
									"text": "editmode 2",
									"patching_rect": [
										270.0,
										235.0,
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
									"id": "obj-11",
									"maxclass": "comment",
									"text": "editmode 2: Diagonal Symmetry; the partner is mirrored through the centre of setdomain and setrange.",
									"patching_rect": [
										10.0,
										235.0,
										250.0,
										51.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-12",
									"maxclass": "message",
									"text": "fix 0 1",
									"patching_rect": [
										270.0,
										292.0,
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
									"id": "obj-13",
									"maxclass": "message",
									"text": "fix 0 0",
									"patching_rect": [
										337.0,
										292.0,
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
									"id": "obj-14",
									"maxclass": "comment",
									"text": "fix INDEX 1 fixes a point, fix INDEX 0 frees it.",
									"patching_rect": [
										10.0,
										292.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-15",
									"maxclass": "message",
									"text": "fixall",
									"patching_rect": [
										270.0,
										334.0,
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
									"maxclass": "message",
									"text": "clearfix",
									"patching_rect": [
										331.0,
										334.0,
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
									"id": "obj-17",
									"maxclass": "comment",
									"text": "fixall fixes every point of the working line, clearfix frees them all.",
									"patching_rect": [
										10.0,
										334.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-18",
									"maxclass": "message",
									"text": "getfix",
									"patching_rect": [
										270.0,
										376.0,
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
									"id": "obj-19",
									"maxclass": "message",
									"text": "getfix 1",
									"patching_rect": [
										331.0,
										376.0,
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
									"id": "obj-20",
									"maxclass": "comment",
									"text": "getfix: fix and a 0 or 1 for each point, out of outlet 2; getfix INDEX for one.",
									"patching_rect": [
										10.0,
										376.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-21",
									"maxclass": "flonum",
									"patching_rect": [
										510.0,
										304.0,
										70.0,
										22.0
									],
									"numinlets": 1,
									"numoutlets": 2,
									"outlettype": [
										"",
										"bang"
									],
									"parameter_enable": 0
								}
							},
							{
								"box": {
									"id": "obj-22",
									"maxclass": "comment",
									"text": "Y (out 0)",
									"patching_rect": [
										582.0,
										306.0,
										62.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-23",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										644.0,
										336.0,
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
									"id": "obj-24",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										368.0,
										345.0,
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
									"maxclass": "comment",
									"text": "samples (outlet 1)",
									"patching_rect": [
										510.0,
										370.0,
										115.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-26",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										779.0,
										336.0,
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
									"id": "obj-27",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										398.0,
										345.0,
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
									"maxclass": "comment",
									"text": "points (outlet 2)",
									"patching_rect": [
										510.0,
										400.0,
										115.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-29",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										913.0,
										336.0,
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
									"id": "obj-30",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										428.0,
										345.0,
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
									"maxclass": "comment",
									"text": "changed (outlet 3)",
									"patching_rect": [
										510.0,
										430.0,
										115.0,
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
										"obj-6",
										0
									],
									"destination": [
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										161.0,
										505.0,
										161.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										203.0,
										505.0,
										203.0,
										505.0,
										88.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-10",
										0
									],
									"destination": [
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										260.0,
										505.0,
										260.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										317.0,
										505.0,
										317.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										340.5,
										317.0,
										505.0,
										317.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										359.0,
										505.0,
										359.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										334.5,
										359.0,
										505.0,
										359.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										401.0,
										505.0,
										401.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										334.5,
										401.0,
										505.0,
										401.0,
										505.0,
										88.0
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
										"obj-21",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-5",
										1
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
										"obj-5",
										2
									],
									"destination": [
										"obj-26",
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
										"obj-27",
										0
									],
									"midpoints": [
										782.5,
										363.0,
										630.0,
										363.0,
										630.0,
										394.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-5",
										3
									],
									"destination": [
										"obj-29",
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
										"obj-30",
										0
									],
									"midpoints": [
										916.5,
										363.0,
										630.0,
										363.0,
										630.0,
										424.0
									]
								}
							}
						],
						"showontab": 1
					}
				}
			},
			{
				"box": {
					"id": "obj-10",
					"maxclass": "newobj",
					"text": "p dumps",
					"patching_rect": [
						10.0,
						290.0,
						140.0,
						22.0
					],
					"numinlets": 0,
					"numoutlets": 0,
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
							0.0,
							26.0,
							1024.0,
							768.0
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
									"text": "qurvel",
									"patching_rect": [
										10.0,
										8.0,
										300.0,
										32.0
									],
									"fontsize": 24.0,
									"numinlets": 1,
									"numoutlets": 0,
									"fontface": 1
								}
							},
							{
								"box": {
									"id": "obj-2",
									"maxclass": "comment",
									"text": "Draw, edit and read breakpoint functions of lines and curves",
									"patching_rect": [
										10.0,
										40.0,
										600.0,
										24.0
									],
									"fontsize": 13.0,
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-3",
									"maxclass": "comment",
									"text": "Reference: the qurvel page of the documentation (docs/refpages/qurvel.maxref.xml); in Max, right-click the box and choose Open qurvel Reference.",
									"patching_rect": [
										10.0,
										64.0,
										900.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-4",
									"maxclass": "comment",
									"text": "The points and samples of the working line, sent out of the box or to the object bound to a name (here a receive named shown).",
									"patching_rect": [
										10.0,
										90.0,
										490.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-5",
									"maxclass": "qurvel",
									"patching_rect": [
										510.0,
										94.0,
										410.0,
										190.0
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
									"add": [
										"l",
										0,
										0.0,
										0.0,
										1000.0,
										1.0,
										"b0",
										800.0,
										0.5
									]
								}
							},
							{
								"box": {
									"id": "obj-6",
									"maxclass": "message",
									"text": "dump",
									"patching_rect": [
										270.0,
										136.0,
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
									"id": "obj-7",
									"maxclass": "comment",
									"text": "dump: one list per point out of outlet 2, in the form add reads; the box under it shows the last.",
									"patching_rect": [
										10.0,
										136.0,
										250.0,
										51.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-8",
									"maxclass": "message",
									"text": "listdump",
									"patching_rect": [
										270.0,
										193.0,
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
									"id": "obj-9",
									"maxclass": "comment",
									"text": "listdump: every point in one list.",
									"patching_rect": [
										10.0,
										193.0,
										250.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-10",
									"maxclass": "message",
									"text": "linedump 5",
									"patching_rect": [
										270.0,
										221.0,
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
									"id": "obj-11",
									"maxclass": "comment",
									"text": "linedump COUNT: COUNT samples X Y, evenly spaced over setdomain, out of outlet 1.",
									"patching_rect": [
										10.0,
										221.0,
										250.0,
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
									"text": "listlinedump 3 0 127",
									"patching_rect": [
										270.0,
										263.0,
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
									"id": "obj-13",
									"maxclass": "comment",
									"text": "listlinedump COUNT LOW HIGH: the samples in one list, X mapped onto LOW .. HIGH.",
									"patching_rect": [
										10.0,
										263.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-14",
									"maxclass": "message",
									"text": "listdump shown",
									"patching_rect": [
										270.0,
										305.0,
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
									"id": "obj-15",
									"maxclass": "comment",
									"text": "A name first sends to the object bound to it: the receive shown, on the right.",
									"patching_rect": [
										10.0,
										305.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-16",
									"maxclass": "message",
									"text": "cleardump 1",
									"patching_rect": [
										270.0,
										347.0,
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
									"id": "obj-17",
									"maxclass": "message",
									"text": "cleardump 0",
									"patching_rect": [
										362.0,
										347.0,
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
									"id": "obj-18",
									"maxclass": "comment",
									"text": "cleardump 1: each dump sends clear to its target first.",
									"patching_rect": [
										10.0,
										347.0,
										250.0,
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
									"text": "preset: a preset object connected to the box sends it to store the function, and recalls it with the messages the box wrote.",
									"patching_rect": [
										10.0,
										389.0,
										490.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-20",
									"maxclass": "flonum",
									"patching_rect": [
										510.0,
										304.0,
										70.0,
										22.0
									],
									"numinlets": 1,
									"numoutlets": 2,
									"outlettype": [
										"",
										"bang"
									],
									"parameter_enable": 0
								}
							},
							{
								"box": {
									"id": "obj-21",
									"maxclass": "comment",
									"text": "Y (out 0)",
									"patching_rect": [
										582.0,
										306.0,
										62.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-22",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										644.0,
										336.0,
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
									"id": "obj-23",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										368.0,
										345.0,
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
									"text": "samples (outlet 1)",
									"patching_rect": [
										510.0,
										370.0,
										115.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-25",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										779.0,
										336.0,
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
									"text": "",
									"patching_rect": [
										635.0,
										398.0,
										345.0,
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
									"text": "points (outlet 2)",
									"patching_rect": [
										510.0,
										400.0,
										115.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-28",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										913.0,
										336.0,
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
									"id": "obj-29",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										428.0,
										345.0,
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
									"text": "changed (outlet 3)",
									"patching_rect": [
										510.0,
										430.0,
										115.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-31",
									"maxclass": "newobj",
									"text": "receive shown",
									"patching_rect": [
										510.0,
										468.0,
										100.0,
										22.0
									],
									"numinlets": 0,
									"numoutlets": 1,
									"outlettype": [
										""
									]
								}
							},
							{
								"box": {
									"id": "obj-32",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										510.0,
										500.0,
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
									"id": "obj-33",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										510.0,
										532.0,
										400.0,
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
									"text": "what the name shown gets",
									"patching_rect": [
										620.0,
										470.0,
										200.0,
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
										"obj-6",
										0
									],
									"destination": [
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										161.0,
										505.0,
										161.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										218.0,
										505.0,
										218.0,
										505.0,
										88.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-10",
										0
									],
									"destination": [
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										246.0,
										505.0,
										246.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										288.0,
										505.0,
										288.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										330.0,
										505.0,
										330.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										372.0,
										505.0,
										372.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										365.5,
										372.0,
										505.0,
										372.0,
										505.0,
										88.0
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
										"obj-20",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-5",
										1
									],
									"destination": [
										"obj-22",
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
										"obj-23",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-5",
										2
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
										"obj-26",
										0
									],
									"midpoints": [
										782.5,
										363.0,
										630.0,
										363.0,
										630.0,
										394.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-5",
										3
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
										"obj-28",
										0
									],
									"destination": [
										"obj-29",
										0
									],
									"midpoints": [
										916.5,
										363.0,
										630.0,
										363.0,
										630.0,
										424.0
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
										"obj-32",
										0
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
										"obj-33",
										0
									]
								}
							}
						],
						"showontab": 1
					}
				}
			},
			{
				"box": {
					"id": "obj-11",
					"maxclass": "newobj",
					"text": "p sharing and undo",
					"patching_rect": [
						10.0,
						320.0,
						140.0,
						22.0
					],
					"numinlets": 0,
					"numoutlets": 0,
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
							0.0,
							26.0,
							1024.0,
							768.0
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
									"text": "qurvel",
									"patching_rect": [
										10.0,
										8.0,
										300.0,
										32.0
									],
									"fontsize": 24.0,
									"numinlets": 1,
									"numoutlets": 0,
									"fontface": 1
								}
							},
							{
								"box": {
									"id": "obj-2",
									"maxclass": "comment",
									"text": "Draw, edit and read breakpoint functions of lines and curves",
									"patching_rect": [
										10.0,
										40.0,
										600.0,
										24.0
									],
									"fontsize": 13.0,
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-3",
									"maxclass": "comment",
									"text": "Reference: the qurvel page of the documentation (docs/refpages/qurvel.maxref.xml); in Max, right-click the box and choose Open qurvel Reference.",
									"patching_rect": [
										10.0,
										64.0,
										900.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-4",
									"maxclass": "comment",
									"text": "Boxes with one name (@name) share one function, anywhere in Max: the box below is named shared. Each keeps its own view and working line. @undos (set when the box is made, 20 here) bounds the history.",
									"patching_rect": [
										10.0,
										90.0,
										490.0,
										51.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-5",
									"maxclass": "qurvel",
									"patching_rect": [
										510.0,
										94.0,
										410.0,
										190.0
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
									"undos": 20,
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
									"add": [
										"l",
										0,
										0.0,
										0.0,
										1000.0,
										1.0
									]
								}
							},
							{
								"box": {
									"id": "obj-6",
									"maxclass": "message",
									"text": "refer shared",
									"patching_rect": [
										270.0,
										151.0,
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
									"id": "obj-7",
									"maxclass": "comment",
									"text": "refer NAME: show and edit the function of the boxes named NAME.",
									"patching_rect": [
										10.0,
										151.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-8",
									"maxclass": "message",
									"text": "add 500 0.9",
									"patching_rect": [
										270.0,
										193.0,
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
									"id": "obj-9",
									"maxclass": "comment",
									"text": "An edit here is now seen below too.",
									"patching_rect": [
										10.0,
										193.0,
										250.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-10",
									"maxclass": "message",
									"text": "undo",
									"patching_rect": [
										270.0,
										221.0,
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
									"id": "obj-11",
									"maxclass": "message",
									"text": "redo",
									"patching_rect": [
										319.0,
										221.0,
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
									"id": "obj-12",
									"maxclass": "comment",
									"text": "undo and redo work on the shared history.",
									"patching_rect": [
										10.0,
										221.0,
										250.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-13",
									"maxclass": "message",
									"text": "duplicate",
									"patching_rect": [
										270.0,
										249.0,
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
									"id": "obj-14",
									"maxclass": "message",
									"text": "duplicate mine",
									"patching_rect": [
										350.0,
										249.0,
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
									"id": "obj-15",
									"maxclass": "comment",
									"text": "duplicate: a copy of the points under no name (or under NAME).",
									"patching_rect": [
										10.0,
										249.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-16",
									"maxclass": "message",
									"text": "derefer",
									"patching_rect": [
										270.0,
										291.0,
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
									"id": "obj-17",
									"maxclass": "comment",
									"text": "derefer: stop sharing, with an empty function of its own.",
									"patching_rect": [
										10.0,
										291.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-18",
									"maxclass": "flonum",
									"patching_rect": [
										510.0,
										304.0,
										70.0,
										22.0
									],
									"numinlets": 1,
									"numoutlets": 2,
									"outlettype": [
										"",
										"bang"
									],
									"parameter_enable": 0
								}
							},
							{
								"box": {
									"id": "obj-19",
									"maxclass": "comment",
									"text": "Y (out 0)",
									"patching_rect": [
										582.0,
										306.0,
										62.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-20",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										644.0,
										336.0,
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
									"id": "obj-21",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										368.0,
										345.0,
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
									"text": "samples (outlet 1)",
									"patching_rect": [
										510.0,
										370.0,
										115.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-23",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										779.0,
										336.0,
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
									"id": "obj-24",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										398.0,
										345.0,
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
									"maxclass": "comment",
									"text": "points (outlet 2)",
									"patching_rect": [
										510.0,
										400.0,
										115.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-26",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										913.0,
										336.0,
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
									"id": "obj-27",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										428.0,
										345.0,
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
									"maxclass": "comment",
									"text": "changed (outlet 3)",
									"patching_rect": [
										510.0,
										430.0,
										115.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-29",
									"maxclass": "comment",
									"text": "A box named shared (@name shared):",
									"patching_rect": [
										510.0,
										468.0,
										300.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-30",
									"maxclass": "qurvel",
									"patching_rect": [
										510.0,
										490.0,
										300.0,
										80.0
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
									"name": "shared",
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
									"add": [
										"l",
										0,
										0.0,
										1.0,
										400.0,
										-0.5,
										1000.0,
										1.0
									]
								}
							}
						],
						"lines": [
							{
								"patchline": {
									"source": [
										"obj-6",
										0
									],
									"destination": [
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										176.0,
										505.0,
										176.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										218.0,
										505.0,
										218.0,
										505.0,
										88.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-10",
										0
									],
									"destination": [
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										246.0,
										505.0,
										246.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										322.5,
										246.0,
										505.0,
										246.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										274.0,
										505.0,
										274.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										353.5,
										274.0,
										505.0,
										274.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										316.0,
										505.0,
										316.0,
										505.0,
										88.0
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
										"obj-18",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-5",
										1
									],
									"destination": [
										"obj-20",
										0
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
										"obj-21",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-5",
										2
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
									],
									"midpoints": [
										782.5,
										363.0,
										630.0,
										363.0,
										630.0,
										394.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-5",
										3
									],
									"destination": [
										"obj-26",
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
										"obj-27",
										0
									],
									"midpoints": [
										916.5,
										363.0,
										630.0,
										363.0,
										630.0,
										424.0
									]
								}
							}
						],
						"showontab": 1
					}
				}
			},
			{
				"box": {
					"id": "obj-12",
					"maxclass": "newobj",
					"text": "p editing aids",
					"patching_rect": [
						10.0,
						350.0,
						140.0,
						22.0
					],
					"numinlets": 0,
					"numoutlets": 0,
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
							0.0,
							26.0,
							1024.0,
							768.0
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
									"text": "qurvel",
									"patching_rect": [
										10.0,
										8.0,
										300.0,
										32.0
									],
									"fontsize": 24.0,
									"numinlets": 1,
									"numoutlets": 0,
									"fontface": 1
								}
							},
							{
								"box": {
									"id": "obj-2",
									"maxclass": "comment",
									"text": "Draw, edit and read breakpoint functions of lines and curves",
									"patching_rect": [
										10.0,
										40.0,
										600.0,
										24.0
									],
									"fontsize": 13.0,
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-3",
									"maxclass": "comment",
									"text": "Reference: the qurvel page of the documentation (docs/refpages/qurvel.maxref.xml); in Max, right-click the box and choose Open qurvel Reference.",
									"patching_rect": [
										10.0,
										64.0,
										900.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-4",
									"maxclass": "comment",
									"text": "Aids for drawing by hand, each off until set (and saved only when set): a grid to snap to, the value under the mouse, the wheel and the keys.",
									"patching_rect": [
										10.0,
										90.0,
										490.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-5",
									"maxclass": "qurvel",
									"patching_rect": [
										510.0,
										94.0,
										410.0,
										190.0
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
									"add": [
										"l",
										0,
										0.0,
										0.0,
										500.0,
										1.0,
										1000.0,
										0.0,
										"l",
										1,
										0.0,
										-0.5,
										1000.0,
										0.5
									]
								}
							},
							{
								"box": {
									"id": "obj-6",
									"maxclass": "message",
									"text": "grid 100 0.25",
									"patching_rect": [
										270.0,
										136.0,
										97.0,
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
									"text": "grid 0 0",
									"patching_rect": [
										375.0,
										136.0,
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
									"id": "obj-8",
									"maxclass": "comment",
									"text": "grid DX DY: grid lines every DX in X and DY in Y (0 0: none), in gridcolor.",
									"patching_rect": [
										10.0,
										136.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-9",
									"maxclass": "message",
									"text": "gridcolor 0.6 0.6 0.8 1",
									"patching_rect": [
										270.0,
										178.0,
										159.0,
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
									"text": "snap 1",
									"patching_rect": [
										270.0,
										206.0,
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
									"id": "obj-11",
									"maxclass": "message",
									"text": "snap 0",
									"patching_rect": [
										331.0,
										206.0,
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
									"id": "obj-12",
									"maxclass": "comment",
									"text": "snap 1: a point added by a click, or moved by a drag, lands on the grid's crossings; hold Command during the drag to place freely.",
									"patching_rect": [
										10.0,
										206.0,
										250.0,
										65.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-13",
									"maxclass": "message",
									"text": "readout 1",
									"patching_rect": [
										270.0,
										277.0,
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
									"id": "obj-14",
									"maxclass": "message",
									"text": "readout 0",
									"patching_rect": [
										350.0,
										277.0,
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
									"id": "obj-15",
									"maxclass": "comment",
									"text": "readout 1: over empty space the legend shows X and Y under the mouse.",
									"patching_rect": [
										10.0,
										277.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-16",
									"maxclass": "message",
									"text": "wheelzoom 1",
									"patching_rect": [
										270.0,
										319.0,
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
									"id": "obj-17",
									"maxclass": "message",
									"text": "wheelzoom 0",
									"patching_rect": [
										362.0,
										319.0,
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
									"id": "obj-18",
									"maxclass": "comment",
									"text": "wheelzoom 1: the wheel zooms in and out around the mouse (with shift, Y); with Command it scrolls.",
									"patching_rect": [
										10.0,
										319.0,
										250.0,
										51.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-19",
									"maxclass": "comment",
									"text": "Keys, after a click on the box: Delete or Backspace deletes the selected point, the arrows nudge it by a pixel (with shift, ten), Tab and Shift+Tab select the next or previous point, Escape ends the selection.",
									"patching_rect": [
										10.0,
										376.0,
										490.0,
										51.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-20",
									"maxclass": "comment",
									"text": "Command-click on a line behind the working line: it becomes the working line.",
									"patching_rect": [
										10.0,
										433.0,
										490.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-21",
									"maxclass": "flonum",
									"patching_rect": [
										510.0,
										304.0,
										70.0,
										22.0
									],
									"numinlets": 1,
									"numoutlets": 2,
									"outlettype": [
										"",
										"bang"
									],
									"parameter_enable": 0
								}
							},
							{
								"box": {
									"id": "obj-22",
									"maxclass": "comment",
									"text": "Y (out 0)",
									"patching_rect": [
										582.0,
										306.0,
										62.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-23",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										644.0,
										336.0,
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
									"id": "obj-24",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										368.0,
										345.0,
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
									"maxclass": "comment",
									"text": "samples (outlet 1)",
									"patching_rect": [
										510.0,
										370.0,
										115.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-26",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										779.0,
										336.0,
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
									"id": "obj-27",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										398.0,
										345.0,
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
									"maxclass": "comment",
									"text": "points (outlet 2)",
									"patching_rect": [
										510.0,
										400.0,
										115.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-29",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										913.0,
										336.0,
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
									"id": "obj-30",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										428.0,
										345.0,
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
									"maxclass": "comment",
									"text": "changed (outlet 3)",
									"patching_rect": [
										510.0,
										430.0,
										115.0,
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
										"obj-6",
										0
									],
									"destination": [
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										161.0,
										505.0,
										161.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										378.5,
										161.0,
										505.0,
										161.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										203.0,
										505.0,
										203.0,
										505.0,
										88.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-10",
										0
									],
									"destination": [
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										231.0,
										505.0,
										231.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										334.5,
										231.0,
										505.0,
										231.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										302.0,
										505.0,
										302.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										353.5,
										302.0,
										505.0,
										302.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										344.0,
										505.0,
										344.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										365.5,
										344.0,
										505.0,
										344.0,
										505.0,
										88.0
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
										"obj-21",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-5",
										1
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
										"obj-5",
										2
									],
									"destination": [
										"obj-26",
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
										"obj-27",
										0
									],
									"midpoints": [
										782.5,
										363.0,
										630.0,
										363.0,
										630.0,
										394.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-5",
										3
									],
									"destination": [
										"obj-29",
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
										"obj-30",
										0
									],
									"midpoints": [
										916.5,
										363.0,
										630.0,
										363.0,
										630.0,
										424.0
									]
								}
							}
						],
						"showontab": 1
					}
				}
			},
			{
				"box": {
					"id": "obj-13",
					"maxclass": "newobj",
					"text": "p attributes",
					"patching_rect": [
						10.0,
						380.0,
						140.0,
						22.0
					],
					"numinlets": 0,
					"numoutlets": 0,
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
							0.0,
							26.0,
							1024.0,
							768.0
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
									"text": "qurvel",
									"patching_rect": [
										10.0,
										8.0,
										300.0,
										32.0
									],
									"fontsize": 24.0,
									"numinlets": 1,
									"numoutlets": 0,
									"fontface": 1
								}
							},
							{
								"box": {
									"id": "obj-2",
									"maxclass": "comment",
									"text": "Draw, edit and read breakpoint functions of lines and curves",
									"patching_rect": [
										10.0,
										40.0,
										600.0,
										24.0
									],
									"fontsize": 13.0,
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-3",
									"maxclass": "comment",
									"text": "Reference: the qurvel page of the documentation (docs/refpages/qurvel.maxref.xml); in Max, right-click the box and choose Open qurvel Reference.",
									"patching_rect": [
										10.0,
										64.0,
										900.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-4",
									"maxclass": "comment",
									"text": "Colours are R G B A from 0 to 1. domain and range are the X and Y shown; zoom_x and zoom_y show a part of them.",
									"patching_rect": [
										10.0,
										90.0,
										490.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-5",
									"maxclass": "qurvel",
									"patching_rect": [
										510.0,
										94.0,
										410.0,
										190.0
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
									"add": [
										"l",
										0,
										0.0,
										0.0,
										500.0,
										1.0,
										1000.0,
										0.0
									]
								}
							},
							{
								"box": {
									"id": "obj-6",
									"maxclass": "message",
									"text": "bgcolor 1 0.96 0.88 1",
									"patching_rect": [
										270.0,
										136.0,
										146.0,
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
									"text": "bordercolor 0.2 0.2 0.6 1",
									"patching_rect": [
										270.0,
										164.0,
										171.0,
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
									"maxclass": "comment",
									"text": "bgcolor, bordercolor: the background and the frame.",
									"patching_rect": [
										10.0,
										136.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-9",
									"maxclass": "message",
									"text": "linecolor 0.1 0.3 0.8 1",
									"patching_rect": [
										270.0,
										192.0,
										159.0,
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
									"text": "bglinecolor 0.7 0.7 0.9 1",
									"patching_rect": [
										270.0,
										220.0,
										171.0,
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
									"text": "linecolor, bglinecolor: the working line and the other lines.",
									"patching_rect": [
										10.0,
										192.0,
										250.0,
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
									"text": "pointcolor 0.8 0.1 0.1 1",
									"patching_rect": [
										270.0,
										248.0,
										165.0,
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
									"text": "pointhovercolor 0.1 0.7 0.2 1",
									"patching_rect": [
										270.0,
										276.0,
										196.0,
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
									"text": "pointcolor, pointhovercolor: points, and the point under the mouse.",
									"patching_rect": [
										10.0,
										248.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-15",
									"maxclass": "message",
									"text": "pointfixcolor 0.9 0.5 0 1",
									"patching_rect": [
										270.0,
										304.0,
										171.0,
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
									"text": "dragcolor 0.5 0.5 0.5 1",
									"patching_rect": [
										270.0,
										332.0,
										159.0,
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
									"maxclass": "comment",
									"text": "pointfixcolor, dragcolor: the ring of a fixed point, the drag marks.",
									"patching_rect": [
										10.0,
										304.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-18",
									"maxclass": "message",
									"text": "assistlinecolor 0.3 0.3 0.3 1",
									"patching_rect": [
										270.0,
										360.0,
										196.0,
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
									"text": "readlinecolor 0.9 0.3 0.3 0.8",
									"patching_rect": [
										270.0,
										388.0,
										196.0,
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
									"text": "assistlinecolor, readlinecolor: the control point lines, the read line.",
									"patching_rect": [
										10.0,
										360.0,
										250.0,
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
									"text": "textcolor 0 0 0 1",
									"patching_rect": [
										270.0,
										416.0,
										121.0,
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
									"text": "textcolor: the legend.",
									"patching_rect": [
										10.0,
										416.0,
										250.0,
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
									"text": "domain 250 750",
									"patching_rect": [
										270.0,
										444.0,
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
									"id": "obj-24",
									"maxclass": "message",
									"text": "domain 1000",
									"patching_rect": [
										381.0,
										444.0,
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
									"id": "obj-25",
									"maxclass": "comment",
									"text": "domain: the X shown; one number is its high end.",
									"patching_rect": [
										10.0,
										444.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-26",
									"maxclass": "message",
									"text": "range -2 2",
									"patching_rect": [
										270.0,
										486.0,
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
									"id": "obj-27",
									"maxclass": "message",
									"text": "range -1 1",
									"patching_rect": [
										356.0,
										486.0,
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
									"id": "obj-28",
									"maxclass": "comment",
									"text": "range: the Y shown.",
									"patching_rect": [
										10.0,
										486.0,
										250.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-29",
									"maxclass": "message",
									"text": "zoom_x 0.25 0.75",
									"patching_rect": [
										270.0,
										514.0,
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
									"id": "obj-30",
									"maxclass": "message",
									"text": "zoom_x 0 1",
									"patching_rect": [
										393.0,
										514.0,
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
									"id": "obj-31",
									"maxclass": "comment",
									"text": "zoom_x, zoom_y: the part of domain and range shown, as fractions.",
									"patching_rect": [
										10.0,
										514.0,
										250.0,
										36.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-32",
									"maxclass": "message",
									"text": "zoom_y 0.5 1",
									"patching_rect": [
										270.0,
										556.0,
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
									"id": "obj-33",
									"maxclass": "message",
									"text": "zoom_y 0 1",
									"patching_rect": [
										368.0,
										556.0,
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
									"id": "obj-34",
									"maxclass": "flonum",
									"patching_rect": [
										510.0,
										304.0,
										70.0,
										22.0
									],
									"numinlets": 1,
									"numoutlets": 2,
									"outlettype": [
										"",
										"bang"
									],
									"parameter_enable": 0
								}
							},
							{
								"box": {
									"id": "obj-35",
									"maxclass": "comment",
									"text": "Y (out 0)",
									"patching_rect": [
										582.0,
										306.0,
										62.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-36",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										644.0,
										336.0,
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
									"id": "obj-37",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										368.0,
										345.0,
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
									"maxclass": "comment",
									"text": "samples (outlet 1)",
									"patching_rect": [
										510.0,
										370.0,
										115.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-39",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										779.0,
										336.0,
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
									"id": "obj-40",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										398.0,
										345.0,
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
									"maxclass": "comment",
									"text": "points (outlet 2)",
									"patching_rect": [
										510.0,
										400.0,
										115.0,
										21.0
									],
									"numinlets": 1,
									"numoutlets": 0
								}
							},
							{
								"box": {
									"id": "obj-42",
									"maxclass": "newobj",
									"text": "prepend set",
									"patching_rect": [
										913.0,
										336.0,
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
									"id": "obj-43",
									"maxclass": "message",
									"text": "",
									"patching_rect": [
										635.0,
										428.0,
										345.0,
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
									"maxclass": "comment",
									"text": "changed (outlet 3)",
									"patching_rect": [
										510.0,
										430.0,
										115.0,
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
										"obj-6",
										0
									],
									"destination": [
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										161.0,
										505.0,
										161.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										189.0,
										505.0,
										189.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										217.0,
										505.0,
										217.0,
										505.0,
										88.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-10",
										0
									],
									"destination": [
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										245.0,
										505.0,
										245.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										273.0,
										505.0,
										273.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										301.0,
										505.0,
										301.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										329.0,
										505.0,
										329.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										357.0,
										505.0,
										357.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										385.0,
										505.0,
										385.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										413.0,
										505.0,
										413.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										441.0,
										505.0,
										441.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										469.0,
										505.0,
										469.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										384.5,
										469.0,
										505.0,
										469.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										511.0,
										505.0,
										511.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										359.5,
										511.0,
										505.0,
										511.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										539.0,
										505.0,
										539.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										396.5,
										539.0,
										505.0,
										539.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										273.5,
										581.0,
										505.0,
										581.0,
										505.0,
										88.0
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
										"obj-5",
										0
									],
									"midpoints": [
										371.5,
										581.0,
										505.0,
										581.0,
										505.0,
										88.0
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
										"obj-34",
										0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-5",
										1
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
										"obj-5",
										2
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
									],
									"midpoints": [
										782.5,
										363.0,
										630.0,
										363.0,
										630.0,
										394.0
									]
								}
							},
							{
								"patchline": {
									"source": [
										"obj-5",
										3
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
										"obj-42",
										0
									],
									"destination": [
										"obj-43",
										0
									],
									"midpoints": [
										916.5,
										363.0,
										630.0,
										363.0,
										630.0,
										424.0
									]
								}
							}
						],
						"showontab": 1
					}
				}
			},
			{
				"box": {
					"id": "obj-14",
					"maxclass": "comment",
					"text": "See also: line, curve~, preset",
					"patching_rect": [
						10.0,
						422.0,
						400.0,
						21.0
					],
					"numinlets": 1,
					"numoutlets": 0
				}
			}
		],
		"lines": []
	}
}
