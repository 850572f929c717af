@implementation list_Item

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict
{
    if (self = [super init])
    {
        self.id = [[dict objectForKey:@"id"] intValue];
        self.nick = [dict objectForKey:@"nick"];
    }
    return self;
}

@end

@implementation To

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict
{
    if (self = [super init])
    {
        self.a = [[dict objectForKey:@"a"] intValue];
    }
    return self;
}

@end

@implementation TRoot

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict
{
    if (self = [super init])
    {
        self.s = [dict objectForKey:@"s"];
        self.z = [dict objectForKey:@"z"];
        self.n = [[dict objectForKey:@"n"] intValue];
        self.b = [[dict objectForKey:@"b"] boolValue];
        self.tags = [dict objectForKey:@"tags"];
        self.nums = [dict objectForKey:@"nums"];
        self.mixed = [dict objectForKey:@"mixed"];
        self.none = [dict objectForKey:@"none"];
        self.d = [dict objectForKey:@"d"];
        self.md = [NSMutableDictionary dictionaryWithDictionary:[dict objectForKey:@"md"]];
        self.o = [[To alloc] initWithDictionary:[dict objectForKey:@"o"]];

        NSArray* rawArray_list = [dict objectForKey:@"list"];
        NSMutableArray* array_list = [NSMutableArray arrayWithCapacity:[rawArray_list count]];
        for (NSDictionary* sub_list in rawArray_list)
        {
            list_Item* item = [[list_Item alloc] initWithDictionary:sub_list];
            [array_list addObject:item];
        }
        self.list = array_list;

        self.m = [NSMutableArray arrayWithArray:[dict objectForKey:@"m"]];
    }
    return self;
}

@end

